// The export of a collection file to a comma-delimited file, without any window. The window's
// "Convert To .CSV" runs it a slice at a time between timer ticks; quillery-cli export in one go.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "exchange/conversion_job.h"
#include "exchange/conversion_ui.h"
#include "exchange/csv_writer.h"
#include "platform/records/file_replacement.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"

namespace quillery::exchange {

// How the export shares the collection with other processes. The window's keeps them from writing
// it meanwhile, and so is refused while one has it open to write. quillery-cli's reads beside them
// (another program's window, another reader) and needs only the right to read: its one physical
// reading keeps writers from committing until it ends, so what it writes is the collection as it was
// when the copy began.
enum class SourceSharing { DenyWrite, ReadBeside };

// Writes every record of a collection, in physical order and the header record first, as one line
// of a new comma-delimited file. The collection is opened through a file object of its own, read
// only and shared as `sharing` says; a collection this program already has open elsewhere can be
// exported.
//
// The file is written whole beside the target, under a name of its own, synced, and renamed over
// the target in one step: a failed, stopped or killed export leaves the target as it was.
//
// Every failure (the collection cannot be opened or read, the file cannot be created, written or
// put in place) is shown through ui.message() as "Error: ", the description and the file concerned,
// followed by a note that the target is as it was, and ends the export (Failed, with the code). No
// message when the export succeeds.
class CsvExport : public ConversionJob {
  public:
    explicit CsvExport(ConversionUi& ui, SourceSharing sharing = SourceSharing::DenyWrite);
    ~CsvExport() override;  // closes both files
    CsvExport(const CsvExport&) = delete;
    CsvExport& operator=(const CsvExport&) = delete;

    // Opens `source`, claims `target` and creates the new file beside it; an existing `target` is
    // replaced only if ui.confirmReplace() says so. Only a file, or a new name, can be a target. True when
    // records are ready to be copied (ui.started() has been called); false when the export ended here
    // (failed, or Cancelled when the user kept the file).
    bool start(const std::string& source, const std::string& target) override;
    // Copies records until the last is written or `until` has passed. False once the export has
    // ended (ui.finished() has then been called): done, or failed.
    bool step(Clock::time_point until = Clock::time_point::max()) override;
    // Ends an export before its last record: the target is left as it was, which the user is told.
    // Nothing happens if the export has already ended.
    void stop() override;

    const ConversionResult& result() const override { return m_result; }

  private:
    void fail(const std::string& message);
    void failLeavingTarget(const std::string& message);
    void closeSource();
    void end();

    ConversionUi& m_ui;
    SourceSharing m_sharing;
    store::BookRecord m_in;
    records::KeyedFile m_file;
    CsvWriter m_writer;
    records::FileReplacement m_replacement;
    std::string m_source;
    bool m_running = false;
    ConversionResult m_result;
};

// The whole export in one call (quillery-cli, tests).
ConversionResult convertToCsv(const std::string& source, const std::string& target, ConversionUi& ui);
// The same export reading beside other processes (SourceSharing::ReadBeside).
ConversionResult convertToCsvBeside(const std::string& source, const std::string& target, ConversionUi& ui);

}  // namespace quillery::exchange
