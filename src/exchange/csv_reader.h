// Reads the lines of a comma-delimited file back into records, leniently: what our writer makes and
// the usual variants other programs make (bare text, numbers in any form, missing or extra values).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/text_encoding.h"
#include "platform/records/file_decl.h"
#include "platform/records/status.h"

namespace quillery::exchange {

// Lines of a file that a note is about: how many times it applied, and the first lines it applied
// to (each line once), up to kListed of them.
struct NotedLines {
    static constexpr size_t kListed = 10;
    int64_t count = 0;
    std::vector<int64_t> lines;
};

class CsvReader {
  public:
    // `decl` must outlive the reader; its fields are the columns, in order.
    explicit CsvReader(const records::FileDecl& decl);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Opens `path` and positions at its first line. Text is read character by character: what is
    // well-formed UTF-8 as it is, any other byte as Windows-1252 (convertedLines() counts the lines
    // where that happened). Records end in CR LF; in a file with no CR LF anywhere, at a line feed
    // outside quotation marks. A UTF-8 byte order mark at the start is skipped. 2, 5 or 90 when it cannot be
    // read; 90 also for anything that is not a file (a pipe, a device, a folder), which is never read.
    [[nodiscard]] records::Status open(const std::string& path);
    // Reads the next record into `image` (decl.recordSize bytes, cleared first): 0, or 33 when
    // there is none left (the end of the file, or a Ctrl-Z where a record would start). 90 when the
    // file cannot be read on, a number does not fit its field, or the file ends inside a quoted
    // value ("Line 17: ..."; the line is the physical line, counting line feeds); the record is
    // then not delivered and reading ends.
    [[nodiscard]] records::Status next(char* image);
    void close();
    bool isOpen() const { return m_fd >= 0; }

    // Lines of the file read so far that held a byte that is not UTF-8, read as Windows-1252.
    int64_t convertedLines() const { return m_decoder.convertedLines(); }
    // Values in number columns that read as 0 because they are not numbers: a quoted value that is
    // not one number as a whole, a bare value that does not start with one. Empty values are not.
    const NotedLines& notNumbers() const { return m_notNumbers; }
    // Records with more than one value for each column (the values after the last are not read).
    const NotedLines& longRecords() const { return m_longRecords; }
    // Records end at a line feed (the file has no CR LF).
    bool lineFeedEnds() const { return m_lineFeedEnds; }

  private:
    class Sink;

    bool refill();
    bool ensure(size_t n);
    bool atTerminator();
    void skipLeading();
    void skipRest();
    void readEnclosed(Sink* sink);
    void readBare(Sink* sink);
    records::Status readNumber(const records::FieldDecl& field, size_t column, char* image);
    int64_t lineAtPosition() const;
    // The line to list in `noted` (the one being read), or 0 when its list is full.
    int64_t lineToNote(const NotedLines& noted) const;
    static void note(NotedLines& noted, int64_t line);
    records::Status fail();
    records::Status unclosedValue(size_t column);

    const records::FileDecl& m_decl;
    std::vector<char> m_cleared;  // a cleared record image
    std::string m_path;
    int m_fd = -1;
    MixedDecoder m_decoder;
    bool m_lineFeedEnds = false;
    char m_eol = '\r';        // the first byte of a record terminator
    size_t m_eolSize = 2;     // and its length
    std::vector<char> m_buf;  // decoded text
    std::vector<char> m_raw;  // bytes as read, before decoding
    size_t m_rawHeld = 0;     // the start of a character cut off at the end of the last piece
    const char* m_pos = nullptr;
    const char* m_end = nullptr;
    bool m_inputDone = false;
    int m_readErrno = 0;
    bool m_done = false;
    bool m_openAtEnd = false;   // the file ended inside a quoted value
    int64_t m_linesBefore = 0;  // line feeds in the text already dropped from m_buf
    NotedLines m_notNumbers;
    NotedLines m_longRecords;
};

}  // namespace quillery::exchange
