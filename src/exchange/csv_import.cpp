// FROMCSV without its window: read line by line, append through ASSIGNRECORD, build the keys.
#include "exchange/csv_import.h"

#include <filesystem>

#include "exchange/assign_record.h"
#include "platform/records/error.h"

namespace quillery::exchange {

CsvImport::CsvImport(ConversionUi& ui)
    : m_ui(ui),
      m_reader(store::bookFileDecl()),
      m_file(store::bookFileDecl(), std::span<char>(m_in.image(), store::kRecordSize)) {}

CsvImport::~CsvImport() { (void)m_file.close(); }

void CsvImport::fail() {
    m_result.outcome = ConversionResult::Outcome::Failed;
    m_result.code = records::errorCode();
    m_ui.message(errorMessage());
}

// Says what a stopped import left: the records that made it into the file (counted again, since a
// failed write may have taken back the ones before it), without keys.
void CsvImport::noteWhatIsLeft(bool stopped) {
    // What was appended is kept: the transaction is committed as far as it got.
    if (m_file.inTransaction()) (void)m_file.commit();
    const int64_t held = m_file.records();
    const bool known = records::errorCode() == 0;
    (void)m_file.close();
    const std::string name = (stopped ? "Stopped: " : "") + m_file.name();
    if (known && held == 0)
        m_ui.message(name + " holds no records.");
    else if (known)
        m_ui.message(name + " keeps the " + std::to_string(held) + " records written " +
                     (stopped ? "so far" : "before the error") + "; its keys have not been built.");
    else
        m_ui.message(name + " is incomplete; its keys have not been built.");
}

bool CsvImport::start(const std::string& source, const std::string& target) {
    if (m_reader.open(source) != 0) {
        fail();
        return false;
    }
    std::error_code ec;
    if (std::filesystem::equivalent(source, target, ec)) {
        m_ui.message(kSameFileMessage);
        m_result = {ConversionResult::Outcome::Failed, records::kAccessDenied, 0};
        return false;
    }
    if (std::filesystem::exists(target, ec) && !m_ui.confirmReplace(target)) {
        m_result.outcome = ConversionResult::Outcome::Cancelled;
        return false;
    }
    m_file.setName(target);
    // The whole load, keys included, is one transaction on the new file: it is synced once, at the
    // end, instead of group by group.
    if (m_file.create() != 0 || m_file.open(records::kShareReadWrite) != 0 || m_file.begin() != 0) {
        fail();
        return false;
    }
    m_running = true;
    m_ui.started();
    return true;
}

bool CsvImport::step(Clock::time_point until) {
    while (m_running) {
        const int rc = m_reader.next(m_csv.image());
        if (rc == records::kRecordNotAvailable) {
            if (m_file.buildKeys() != 0 || m_file.commit() != 0) {
                fail();
                noteWhatIsLeft(false);
            } else if (m_file.close() != 0) {
                fail();
            }
            end();
            break;
        }
        if (rc == 0) {
            assignRecord(store::bookFileDecl(), m_in.image(), m_csv.image());
            if (m_file.append() == 0) {
                ++m_result.count;
                m_ui.progress(m_result.count);
                if (Clock::now() >= until) return true;
                continue;
            }
        }
        fail();
        noteWhatIsLeft(false);
        end();
    }
    return false;
}

void CsvImport::stop() {
    if (!m_running) return;
    m_result.outcome = ConversionResult::Outcome::Cancelled;
    noteWhatIsLeft(true);
    end();
}

void CsvImport::end() {
    m_running = false;
    (void)m_file.close();
    m_reader.close();
    m_ui.finished();
}

ConversionResult convertFromCsv(const std::string& source, const std::string& target, ConversionUi& ui) {
    CsvImport job(ui);
    return job.run(source, target);
}

}  // namespace quillery::exchange
