// TOCSV without its window: open, copy record by record through ASSIGNRECORD, close.
#include "exchange/csv_export.h"

#include <filesystem>

#include "exchange/assign_record.h"
#include "platform/records/error.h"

namespace quillery::exchange {

CsvExport::CsvExport(ConversionUi& ui)
    : m_ui(ui),
      m_file(store::bookFileDecl(), std::span<char>(m_in.image(), store::kRecordSize)),
      m_writer(store::bookFileDecl()) {}

CsvExport::~CsvExport() {
    (void)m_writer.close();
    (void)m_file.close();
}

void CsvExport::fail() {
    m_result.outcome = ConversionResult::Outcome::Failed;
    m_result.code = records::errorCode();
    m_ui.message(errorMessage());
}

bool CsvExport::start(const std::string& source, const std::string& target) {
    m_target = target;
    m_file.setName(source);
    if (m_file.open(records::kReadOnly | records::kDenyWrite) != 0 || m_file.set() != 0) {
        fail();
        (void)m_file.close();
        return false;
    }
    std::error_code ec;
    if (std::filesystem::equivalent(source, target, ec)) {
        m_ui.message(kSameFileMessage);
        m_result = {ConversionResult::Outcome::Failed, records::kAccessDenied, 0};
        (void)m_file.close();
        return false;
    }
    if (std::filesystem::exists(target, ec) && !m_ui.confirmReplace(target)) {
        m_result.outcome = ConversionResult::Outcome::Cancelled;
        (void)m_file.close();
        return false;
    }
    if (m_writer.create(target) != 0) {
        fail();
        (void)m_file.close();
        return false;
    }
    m_running = true;
    m_ui.started();
    return true;
}

bool CsvExport::step(Clock::time_point until) {
    while (m_running) {
        const int rc = m_file.next();
        if (rc == records::kRecordNotAvailable) {
            if (m_writer.close() != 0) {
                fail();
                m_ui.message(m_target + " keeps the lines written before the error.");
            }
            end();
            break;
        }
        if (rc == 0) {
            assignRecord(store::bookFileDecl(), m_csv.image(), m_in.image());
            if (m_writer.append(m_csv.image()) == 0) {
                ++m_result.count;
                m_ui.progress(m_result.count);
                if (Clock::now() >= until) return true;
                continue;
            }
        }
        fail();
        (void)m_writer.close();
        m_ui.message(m_target + " keeps the lines written before the error.");
        end();
    }
    return false;
}

void CsvExport::stop() {
    if (!m_running) return;
    m_result.outcome = ConversionResult::Outcome::Cancelled;
    if (m_writer.close() != 0) {
        fail();
        m_result.outcome = ConversionResult::Outcome::Failed;
    }
    m_ui.message("Stopped: " + m_target + " keeps the " + std::to_string(m_result.count) + " lines written.");
    end();
}

void CsvExport::end() {
    m_running = false;
    (void)m_file.close();
    m_ui.finished();
}

ConversionResult convertToCsv(const std::string& source, const std::string& target, ConversionUi& ui) {
    CsvExport job(ui);
    return job.run(source, target);
}

}  // namespace quillery::exchange
