// A keyed-record file on SQLite: fixed-length records addressed by stable 32-bit record pointers,
// read in physical order or in the order of one of its keys, with transactions and share modes.
//
// Every operation sets the program-wide error code (platform/records/error.h) and returns it, so
// a caller can write `if (file.add() != 0)` or read errorCode() right after the call.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/records/file_decl.h"

namespace quillery::records {

// Open modes: low two bits the access, bits 4 to 6 what other processes may do.
inline constexpr uint8_t kReadOnly = 0x00;
inline constexpr uint8_t kWriteOnly = 0x01;
inline constexpr uint8_t kReadWrite = 0x02;
inline constexpr uint8_t kDenyNone = 0x40;   // 0x00 means the same
inline constexpr uint8_t kDenyAll = 0x10;
inline constexpr uint8_t kDenyWrite = 0x20;
inline constexpr uint8_t kDenyRead = 0x30;
inline constexpr uint8_t kShareReadWrite = kReadWrite | kDenyWrite;  // 0x22, the program's only mode

class KeyedFile {
public:
    // `decl` must outlive the file. `record` is the record buffer ("current record") that reads fill
    // and writes take; its size must be decl.recordSize. The file starts closed, with no name.
    KeyedFile(const FileDecl& decl, std::span<char> record);
    ~KeyedFile();  // closes the file if open
    KeyedFile(const KeyedFile&) = delete;
    KeyedFile& operator=(const KeyedFile&) = delete;

    const FileDecl& decl() const;
    // The record buffer given at construction.
    std::span<char> record() const;

    // The name variable: the path the store opens, creates or copies.
    void setName(std::string path);
    const std::string& name() const;

    // Makes a new file under name() holding no records; replaces an existing file. The file is left
    // closed. Fails with 90 when the path cannot be written, 52 when this object has it open.
    int create();
    // Copies the file under name() to `dest` (replacing dest), whole and consistent.
    int copy(const std::string& dest);
    // Opens the file under name(). 2 missing, 5 another process holds it in a way that forbids this
    // mode, 46 damaged keys, 47 not a file of this layout (another database, a text file, empty,
    // truncated), 52 already open through this object (not a failure: the file stays open).
    int open(uint8_t mode = kShareReadWrite);
    int close();
    bool isOpen() const;

    // Sequential reading. set() starts at the first record in physical order (the order records were
    // added; the first record ever added stays first). setKey(k) starts at the first entry of key k
    // (an index into decl().keys). next() reads the next record into the buffer; 33 at the end.
    // Records added, changed or deleted during a reading are safe: the reading goes on after the
    // position of the last record read.
    int set();
    int setKey(int key);
    int next();

    // Reads the record at `pointer` into the buffer; 33 when there is none.
    int get(int32_t pointer);
    // Pointer of the current record: the one last read, added or appended; 0 when none.
    int32_t pointer() const;
    // Number of records in the file (records() also sets the error code: 0, or the reason it failed).
    int64_t records();

    // Adds the buffer as a new record with a new pointer (pointers are never reused); keys upkept.
    int add();
    // Rewrites the current record from the buffer. 33 when there is no current record.
    int put();
    // Deletes the current record for good. 33 when there is no current record.
    int remove();
    // Adds the buffer without upkeep of the keys: a bulk load, to be followed by buildKeys().
    int append();
    // Builds every maintained key in one pass (and repairs damaged ones). Works on an open file, or
    // on a closed one given by name() (it then opens and closes it itself).
    int buildKeys();

    // Transactions. begin() waits at most `timeoutSeconds` for other processes; 56 if one is active.
    // commit() without one: 91. A transaction is all or nothing, also when the process dies in it.
    int begin(int timeoutSeconds = 1);
    int commit();
    int rollback();
    bool inTransaction() const;

    // Driver options: "Recover=10" (clears a stale lock: see docs/collection-file.md),
    // "QUICKSCAN=on", "QUICKSCAN=off". Unknown options are ignored with code 0.
    int send(std::string_view option);

    struct Impl;  // shared with views over this file

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace quillery::records
