// TOCSV without its window: open, write record by record into a new file beside the target (the
// two records share one layout, so ASSIGNRECORD between them is the record itself), and put that
// file in the target's place.
#include "exchange/csv_export.h"

#include <filesystem>

#include "platform/records/error.h"

namespace quillery::exchange {

CsvExport::CsvExport(ConversionUi& ui, SourceSharing sharing)
    : m_ui(ui),
      m_sharing(sharing),
      m_file(store::bookFileDecl(), std::span<char>(m_in.image(), store::kRecordSize)),
      m_writer(store::bookFileDecl()) {}

CsvExport::~CsvExport() {
    m_writer.discard();
    closeSource();
}

// The collection is open to read only: its close has nothing to lose.
void CsvExport::closeSource() { (void)m_file.close(); }

void CsvExport::fail(const std::string& message) {
    m_result.outcome = ConversionResult::Outcome::Failed;
    m_result.status = records::lastError();
    m_ui.message(message);
}

void CsvExport::failLeavingTarget(const std::string& message) {
    fail(message);
    m_writer.discard();
    m_ui.message(untouchedNote(m_replacement, m_ui.wording()));
}

bool CsvExport::start(const std::string& source, const std::string& target) {
    m_source = source;
    m_file.setName(source);
    const uint8_t others = m_sharing == SourceSharing::DenyWrite ? records::kDenyWrite : records::kDenyNone;
    if (m_file.open(records::kReadOnly | others) != 0 || m_file.set() != 0) {
        fail(collectionOpenMessage(source, m_ui.wording()));
        closeSource();
        return false;
    }
    std::error_code ec;
    if (std::filesystem::equivalent(source, target, ec)) {
        m_ui.message(sameFileMessage(target, m_ui.wording()));
        m_result = {ConversionResult::Outcome::Failed, records::Status::error(records::kAccessDenied), 0};
        closeSource();
        return false;
    }
    if (m_replacement.claim(target) != 0) {
        fail(replacementMessage(m_replacement, m_ui.wording()));
        closeSource();
        return false;
    }
    if (m_replacement.targetExisted() && !m_ui.confirmReplace(m_replacement.target())) {
        m_replacement.abandon();
        m_result.outcome = ConversionResult::Outcome::Cancelled;
        closeSource();
        return false;
    }
    if (m_writer.create(m_replacement.temp(), m_replacement.target()) != 0) {
        fail(errorMessage(m_replacement.target(), m_ui.wording()));
        m_replacement.abandon();
        closeSource();
        return false;
    }
    m_running = true;
    m_ui.started();
    return true;
}

bool CsvExport::step(Clock::time_point until) {
    while (m_running) {
        const records::Status rc = m_file.next();
        if (rc == records::kRecordNotAvailable) {
            if (m_writer.close() != 0)
                failLeavingTarget(errorMessage(m_replacement.target(), m_ui.wording()));
            else if (m_replacement.commit() != 0)
                failLeavingTarget(replacementMessage(m_replacement, m_ui.wording()));
            end();
            break;
        }
        if (rc == 0) {
            // The comma-delimited record has the collection record's layout: what was read is
            // written as it is, with no copy in between.
            if (m_writer.append(m_in.image()) == 0) {
                ++m_result.count;
                m_ui.progress(m_result.count);
                if (Clock::now() >= until) return true;
                continue;
            }
            failLeavingTarget(errorMessage(m_replacement.target(), m_ui.wording()));
        } else {
            failLeavingTarget(errorMessage(m_source, m_ui.wording()));
        }
        end();
    }
    return false;
}

void CsvExport::stop() {
    if (!m_running) return;
    m_result.outcome = ConversionResult::Outcome::Cancelled;
    m_writer.discard();
    m_ui.message(stoppedNote(m_replacement, m_ui.wording()));
    end();
}

// However the export ended, the collection is closed; unless the new file has taken the target's
// place, it is removed and the target let go.
void CsvExport::end() {
    m_running = false;
    m_writer.discard();
    m_replacement.abandon();
    closeSource();
    m_ui.finished();
}

ConversionResult convertToCsv(const std::string& source, const std::string& target, ConversionUi& ui) {
    CsvExport job(ui);
    return job.run(source, target);
}

ConversionResult convertToCsvBeside(const std::string& source, const std::string& target, ConversionUi& ui) {
    CsvExport job(ui, SourceSharing::ReadBeside);
    return job.run(source, target);
}

}  // namespace quillery::exchange
