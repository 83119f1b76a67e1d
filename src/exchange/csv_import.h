// The import of a comma-delimited file into a new collection file, without any window. The
// window's "Convert From .CSV" runs it a slice at a time between timer ticks; quillery-cli import
// in one go.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "exchange/conversion_job.h"
#include "exchange/conversion_ui.h"
#include "exchange/csv_reader.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"

namespace quillery::exchange {

// Builds a new collection from the lines of a comma-delimited file, one record per line in the
// order of the file (the first line becomes the header record). Nothing is checked or recomputed.
// Records are appended without key upkeep and all keys are built in one pass after the last.
//
// Every failure (the file cannot be read, a number does not fit, the collection cannot be created
// or written) is shown through ui.message() as "Error: " and the description, followed by a note on
// what the new collection holds, and ends the import (Failed, with the code). No message when the
// import succeeds.
class CsvImport : public ConversionJob {
public:
    explicit CsvImport(ConversionUi& ui);
    ~CsvImport() override;  // closes both files
    CsvImport(const CsvImport&) = delete;
    CsvImport& operator=(const CsvImport&) = delete;

    // Opens `source` and creates the collection `target`; an existing `target` is replaced only if
    // ui.confirmReplace() says so, and a collection that any program has open never is. True when
    // records are ready to be copied (ui.started() has been called); false when the import ended
    // here (failed, or Cancelled when the user kept the file).
    bool start(const std::string& source, const std::string& target) override;
    // Copies records until the last is appended and the keys are built, or until `until` has
    // passed. False once the import has ended (ui.finished() has then been called).
    bool step(Clock::time_point until = Clock::time_point::max()) override;
    // Ends an import before its last line: the collection keeps the records appended so far,
    // without keys, which the user is told. Nothing happens if the import has already ended.
    void stop() override;

    const ConversionResult& result() const override { return m_result; }

private:
    void fail();
    void noteWhatIsLeft(bool stopped);
    void end();

    ConversionUi& m_ui;
    store::BookRecord m_csv;
    store::BookRecord m_in;
    CsvReader m_reader;
    records::KeyedFile m_file;
    bool m_running = false;
    ConversionResult m_result;
};

// The whole import in one call (quillery-cli, tests).
ConversionResult convertFromCsv(const std::string& source, const std::string& target, ConversionUi& ui);

}  // namespace quillery::exchange
