// Writes records as lines of a comma-delimited file: every field of the declaration in order,
// text enclosed in quotation marks with inner ones doubled, numbers bare, CRLF after each record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/records/file_decl.h"
#include "platform/records/status.h"

namespace quillery::exchange {

class CsvWriter {
  public:
    // `decl` must outlive the writer; its fields are the columns, in order.
    explicit CsvWriter(const records::FileDecl& decl);
    ~CsvWriter();  // closes the file if still open; a failure is then lost, so call close()
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    // Opens `path` for writing: a new file, or the empty one a replacement made for it; a file with
    // anything in it is never emptied (90 then: the writer fills only a file of its own, which its
    // caller renames over the user's). Messages name the file `shownAs`. 2, 5 or 90 when it cannot.
    [[nodiscard]] records::Status create(const std::string& path, const std::string& shownAs);
    // Adds one line for the record image `image` (decl.recordSize bytes). Lines are gathered in a
    // large buffer and written in big pieces; a failed write shows here or at flush()/close().
    [[nodiscard]] records::Status append(const char* image);
    // Writes out what is buffered.
    [[nodiscard]] records::Status flush();
    // Flushes, syncs the file to disk and closes it; 0 on success. Not an error if the file is not
    // open.
    [[nodiscard]] records::Status close();
    // Closes the file without writing out what is buffered (the file is to be thrown away).
    void discard();
    bool isOpen() const { return m_fd >= 0; }

  private:
    records::Status writeOut();
    void appendText(const char* data, size_t size);

    const records::FileDecl& m_decl;
    std::string m_shownAs;
    int m_fd = -1;
    std::vector<char> m_buf;
    size_t m_used = 0;
    uint64_t m_written = 0;  // bytes written to the file so far
};

}  // namespace quillery::exchange
