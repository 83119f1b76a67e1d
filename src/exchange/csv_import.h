// The import of a comma-delimited file into a new collection file, without any window. The
// window's "Convert From .CSV" runs it a slice at a time between timer ticks; quillery-cli import
// in one go.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "exchange/book_source.h"
#include "exchange/conversion_job.h"
#include "exchange/conversion_ui.h"
#include "platform/records/file_replacement.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"

namespace quillery::exchange {

// Builds a new collection from the lines of a comma-delimited file, one record per line in the
// order of the file (the first line becomes the header record). Records are appended without key
// upkeep and all keys are built in one pass after the last. Fields are stored as the file gives
// them, but for blank sort keys of a book with a title, which are computed (fillBlankSortKeys()).
//
// The collection is built whole beside the target, under a name of its own, and renamed over the
// target only once it is complete and on disk: a failed, stopped or killed import leaves the target
// as it was (the partial file is removed, or by the next import if the process was killed). The
// target is held from the check to the rename, so a second import of the same target fails.
//
// Every failure (the file cannot be read, a number does not fit, the collection cannot be created,
// written or put in place) is shown through ui.message() as "Error: ", the description and the file
// concerned, followed by a note that the target is as it was, and ends the import (Failed, with the
// code). An import that succeeds says nothing, unless something of the file did not come through as
// it stands; then it ends with a note for each: bytes that were not UTF-8 were read as Windows-1252
// (in how many lines), line 1 holds what looks like a book (it is read as the header record), values
// of number columns were not numbers and read as 0, or lines had more values than columns (how
// many, and on which lines). These notes do not make the import fail.
class CsvImport : public ConversionJob {
  public:
    explicit CsvImport(ConversionUi& ui);
    // The same import, with its records taken from `books` (which must outlive the import) in place
    // of the lines of a comma-delimited file: the import of another catalogue's file.
    CsvImport(ConversionUi& ui, BookSource& books);
    ~CsvImport() override;  // closes both files
    CsvImport(const CsvImport&) = delete;
    CsvImport& operator=(const CsvImport&) = delete;

    // Opens `source`, claims `target` and creates the new collection beside it; an existing `target`
    // is replaced only if ui.confirmReplace() says so, and a collection that any program has open
    // never is. True when
    // records are ready to be copied (ui.started() has been called); false when the import ended
    // here (failed, or Cancelled when the user kept the file).
    bool start(const std::string& source, const std::string& target) override;
    // Copies records until the last is appended and the keys are built, or until `until` has
    // passed. False once the import has ended (ui.finished() has then been called).
    bool step(Clock::time_point until = Clock::time_point::max()) override;
    // Ends an import before its last line: the target is left as it was, which the user is told.
    // Nothing happens if the import has already ended.
    void stop() override;

    const ConversionResult& result() const override { return m_result; }

  private:
    void fail(const std::string& message);
    void end();

    ConversionUi& m_ui;
    std::unique_ptr<BookSource> m_ownBooks;
    BookSource& m_books;
    store::BookRecord m_in;
    records::KeyedFile m_file;
    records::FileReplacement m_replacement;
    std::string m_source;
    bool m_running = false;
    ConversionResult m_result;
};

// The whole import in one call (quillery-cli, tests).
ConversionResult convertFromCsv(const std::string& source, const std::string& target, ConversionUi& ui);

}  // namespace quillery::exchange
