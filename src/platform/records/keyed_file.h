// A keyed-record file on SQLite: fixed-length records addressed by stable 32-bit record pointers,
// read in physical order or in the order of one of its keys, with transactions and share modes.
// The file's schema is described in docs/collection-file.md.
//
// Every operation returns its Status (platform/records/status.h), which is also the thread's last
// error (error.h) for the window layer's error functions: `if (file.add() != 0)`. Failures of SQLite
// itself are 90 with SQLite's code and message (Status::fileCode(), Status::message()); an operation
// on a closed file is 90 as well. Several objects of one process may have the same file open.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/file_decl.h"
#include "platform/records/status.h"
#include "platform/records/stored_record.h"

namespace quillery::records {

// Open modes: low two bits the access, bits 4 to 6 what other processes may do.
inline constexpr uint8_t kReadOnly = 0x00;
inline constexpr uint8_t kWriteOnly = 0x01;
inline constexpr uint8_t kReadWrite = 0x02;
inline constexpr uint8_t kDenyNone = 0x40;  // 0x00 means the same
inline constexpr uint8_t kDenyAll = 0x10;
inline constexpr uint8_t kDenyWrite = 0x20;
inline constexpr uint8_t kDenyRead = 0x30;
inline constexpr uint8_t kShareReadWrite = kReadWrite | kDenyWrite;  // 0x22, the program's only mode

// Sort keys of some fields kept beside the records, in tables of the file's own that no reader of
// the records needs (docs/collection-file.md, "Stored sort keys"): one row per record, one byte
// string per kept field, made by the caller (this layer knows nothing of how) under a stamp that
// names how they were made. Triggers on `records`, of SQLite's built-in statements only, remove a
// record's row whenever any writer adds it, deletes it or changes a kept field, so a row that is
// there is always the keys of the record as it is now.
struct KeptKeys {
    bool trusted = false;           // the tables are there as written, under the stamp asked for
    uint64_t version = 0;           // the file's state when read: writes of other connections change it
    size_t columns = 0;             // keys per row
    std::vector<int32_t> pointers;  // the records whose row was found (or made), ascending

    size_t rows() const { return pointers.size(); }
    std::string_view key(size_t row, size_t column) const {
        const size_t i = row * columns + column;
        return {m_blocks[m_places[i] >> 32].data() + (m_places[i] & 0xffffffffu), m_sizes[i]};
    }
    // The row of `pointer`, or SIZE_MAX.
    size_t find(int32_t pointer) const;
    // The same for a pass that asks for rising pointers: `cursor` (SIZE_MAX at the start) keeps
    // its place between calls, so that a pass over every record costs one look-up in all.
    size_t find(int32_t pointer, size_t& cursor) const;
    // Adds a row (pointers must come ascending when find() is to be used).
    void add(int32_t pointer, std::span<const std::string> keys);
    void add(int32_t pointer, std::span<const std::string_view> keys);
    // Takes the rows of `more` (of as many columns), after these; their bytes are not copied.
    void append(KeptKeys&& more);
    // Room for `rows` rows of `bytes` bytes in all.
    void reserve(size_t rows, size_t bytes);

  private:
    void addKey(std::string_view key);

    std::vector<std::string> m_blocks;  // the keys' bytes, one block per reading part
    std::vector<uint64_t>
        m_places;  // where each key lies: block << 32 | offset; row r, column c at r * columns + c
    std::vector<uint32_t> m_sizes;
};

// What kept keys are made from: the fields whose keys are the table's columns (in order), other
// fields that go into making them (a change of any of either removes a record's row), and the stamp
// that names how they are made.
struct KeptKeysDecl {
    std::vector<int> kept;
    std::vector<int> watched;
    std::string stamp;
};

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

    // Makes a new file under name() holding no records; replaces an existing file at once (the new
    // file is written beside it and renamed over it). The file is left closed. 52 when this object
    // has it open, 5 when another object or process has it open, 90 when the path cannot be written.
    [[nodiscard]] Status create();
    // Copies the file under name() to `dest` (replacing dest at once), whole and consistent: its
    // last committed state, even while the file is open. 2 when there is no file, 5 when dest is open.
    [[nodiscard]] Status copy(const std::string& dest);
    // Opens the file under name(). 2 missing, 5 another process holds it in a way that forbids this
    // mode (or this mode forbids what it does), 32 another process keeps the database locked beyond
    // the wait (1 second, or as "Recover=N" says), 46 damaged keys (the file stays closed; buildKeys()
    // repairs them), 47 not a file of this layout (another database, a text file, empty, truncated),
    // 52 already open through this object (not a failure: the file stays open). A file of this
    // layout whose description (the marks that make it one) is damaged while its records read is 90
    // with SQLite's code 11 and "the collection's description is damaged; its N records are intact"
    // (isDamagedDescription()); rebuild() writes it anew from the records.
    [[nodiscard]] Status open(uint8_t mode = kShareReadWrite);
    // Closes the file; a transaction still open is rolled back. Not an error when it is closed. Fails
    // only when the last group of appends made outside a transaction cannot be committed (32, 90):
    // a file with no such appends always closes with 0.
    [[nodiscard]] Status close();
    bool isOpen() const;

    // Sequential reading. set() starts at the first record in physical order (the order records were
    // added; the first record ever added stays first). setKey(k) starts at the first entry of key k
    // (an index into decl().keys). next() reads the next record into the buffer; 33 at the end.
    // Records added, changed or deleted during a reading are safe: the reading goes on after the
    // position of the last record read. A reading left unfinished outside a transaction keeps
    // SQLite's read lock until the next set(), setKey(), write or close(). A physical reading of a
    // damaged file that would come back to a record already read fails with 90 (SQLite's code 11).
    [[nodiscard]] Status set();
    // set() for a pass that needs only some fields of every record: next() fills only `fields`
    // (indices into decl().fields) of the buffer and leaves its other bytes as they were, and
    // SQLite reads no more of each record than those fields. The list is copied.
    [[nodiscard]] Status set(std::span<const int> fields);
    [[nodiscard]] Status setKey(int key);
    [[nodiscard]] Status next();

    // A reading of every record in physical order that fills no buffer: `visit(part, record)` is
    // handed each record as stored (stored_record.h), of which only the first `fields` fields in
    // declaration order need be read (the others' values are then unset); with `skipFirst` the
    // first record (a collection's header) is passed over. Outside a transaction, or in one that
    // has written nothing yet, the records are read in up to `parts` ranges of pointers at once,
    // each on a thread of its own, straight from the file's pages or else on a connection of the
    // thread's own, while this file's connection holds its lock, so that no writer can commit
    // meanwhile and every part sees the file in one state. The calls for one part come one after
    // another, in physical order, and the records of part k lie before those of part k + 1; calls
    // for different parts come at the same time on different threads. In a transaction that has
    // written (whose writes no other connection sees) the reading is one part on this connection.
    // The sequential reading and the current record are left as they were. Returns 0 when every
    // record was met once, else the status of the read that failed (32, 90); a damaged file whose
    // records lie out of order, so that they would be missed or met twice, is 90 with SQLite's
    // code 11, though some records have been handed over then. The worker threads leave the
    // calling thread's last error alone and their own untouched. With `wanted` (a few bytes, none
    // of them a blank) a record whose declared image holds none of them may be passed over, not
    // handed to `visit`: the pages read straight from the file are searched for them whole, then
    // each record of a page that holds them, and a record without them is not decoded further
    // than its numbers need.
    [[nodiscard]] Status readStored(int parts, bool skipFirst, int fields,
                                    const std::function<void(int part, const StoredRecord& record)>& visit,
                                    std::string_view wanted = {});
    // The most parts readStored() uses on this machine.
    static int readingParts();

    // The first component of key `key` (an index into decl().keys) of every entry of the key, read
    // from the key's index alone, in the key's order: `visit(value, pointer)` for each, the value
    // as StoredRecord gives a field (a text without its trailing blanks and cut to the field; a
    // number in `number`). A record an optional key leaves out is not met. Nothing else is read;
    // the buffer, the current record and a reading in progress are left as they are. 0, or 90 when
    // SQLite fails (damaged index pages: code 11; the visits made stand) or the key has no index.
    [[nodiscard]] Status readKeyStarts(
        int key, const std::function<void(const StoredValue& value, int32_t pointer)>& visit);

    // The pointers, in physical order, of the records whose value of lookup `lookup` (an index into
    // decl().lookups) equals that of `value`. The buffer, the current record and a reading in progress
    // are left as they are. Answered from the lookup's index; on a file opened to read only that lacks
    // it (made by an older program) by a pass over every record, with the same answer. 0, or 90 when
    // SQLite fails; an empty answer is not an error.
    [[nodiscard]] Status lookup(int lookup, std::string_view value, std::vector<int32_t>& pointers);

    // The kept keys of `table` (indices into decl().fields), of which the columns `wanted` (indices
    // into table.kept) are read, in `keys` (its columns: wanted.size()). `keys.trusted` is false,
    // and no row is read, when the tables are missing, defined otherwise (other fields, a trigger
    // dropped) or under another stamp. A record without a row has no keys kept. Reads only; 0, or
    // the status of the read that failed.
    [[nodiscard]] Status readKeptKeys(const KeptKeysDecl& table, std::span<const int> wanted, KeptKeys& keys);
    // Writes the rows of `made` (every column of table.kept, in order) into the tables, in one
    // transaction of its own: when `made.trusted` is false, the tables are first made anew
    // (emptied) under table.stamp. A row whose record is gone is not written. Nothing is written
    // when another connection has written the file since `made.version` was read (it may have
    // changed a record the keys were made from), nor when a transaction is open. Never waits for
    // another process. A failure (a read-only file, a full disk, a lock) leaves the file as it was.
    [[nodiscard]] Status keepKeys(const KeptKeysDecl& table, const KeptKeys& made);

    // Reads the record at `pointer` into the buffer; 33 when there is none.
    [[nodiscard]] Status get(int32_t pointer);
    // Pointer of the current record: the one last read, added or appended; 0 when none.
    int32_t pointer() const;
    // Number of records in the file; 0 when it cannot be counted (the last error then says why).
    int64_t records();

    // Adds the buffer as a new record with a new pointer (pointers are never reused); keys upkept.
    // Writes through a handle opened to read only fail with 5.
    [[nodiscard]] Status add();
    // Rewrites the current record from the buffer (only the fields that changed). 33 when there is
    // no current record or it has been deleted.
    [[nodiscard]] Status put();
    // Deletes the current record for good; there is no current record afterwards. 33 when there is
    // none.
    [[nodiscard]] Status remove();
    // Adds the buffer without upkeep of the keys: a bulk load, to be followed by buildKeys(). The first
    // append drops the key indexes and marks the keys stale, so a file whose load never reached
    // buildKeys() opens with 46. Outside a transaction, appends are committed in groups (the last one
    // by the next call that is not an append, or by close()); a failure or a crash loses at most
    // the group it happens in. Reading in key order still works meanwhile (sorted as it reads).
    [[nodiscard]] Status append();
    // Builds every maintained key anew in one pass (repairing damaged ones) and clears the bulk-load
    // mark. Works on an open file, or on a closed one given by name() (it then opens it with 0x22,
    // without the key check, and closes it).
    [[nodiscard]] Status buildKeys();

    // Reads every record and every entry of every key and cross-checks them (SQLite's
    // integrity_check): 0 when the whole file is sound. Else 90 with SQLite's code and message for a
    // damaged file ("database disk image is malformed (11)"), and `problems` gets what was found, one
    // finding a line (at most 100). Costs a read of the whole file; an opening never does it.
    [[nodiscard]] Status checkWhole(std::vector<std::string>& problems);
    // Writes the closed file under name() anew beside it from its records alone (every record with
    // its pointer, the pointers given out, the layout marks) with every key built afresh, and renames
    // it over the file. Mends keys too damaged for buildKeys(), which must first drop them in place,
    // and a damaged description: when SQLite cannot copy the whole file, the records alone are
    // copied into a new file of this layout.
    // 52 when this object has the file open, 5 when another does, 2 when it is missing; 90 with
    // SQLite's message when a record cannot be read: the file is then left exactly as it was.
    [[nodiscard]] Status rebuild();

    // Transactions. begin() waits at most `timeoutSeconds` for other processes (then 32); 56 if one
    // is active. commit() or rollback() without one: 91. commit() is 32 while a reader of another
    // process is in the middle of reading (the transaction stays open), and 90 when SQLite has given
    // the transaction up after a failed write (nothing of it was written; a rollback() right after
    // such a commit is then 0, not 91). A transaction is all or
    // nothing, also when the process dies in it. On a handle opened to read only, a transaction is
    // a consistent view of the file.
    [[nodiscard]] Status begin(int timeoutSeconds = 1);
    [[nodiscard]] Status commit();
    [[nodiscard]] Status rollback();
    bool inTransaction() const;

    // Driver options: "Recover=N" (the next open waits up to N seconds for another process's lock),
    // "QUICKSCAN=on", "QUICKSCAN=off" (accepted; reading always streams), "KEYCHECK=off" (the next
    // open leaves out its sample check of the keys: for a handle that reads only by pointer and by
    // lookup, whose answers no key affects). Unknown options are ignored. An option never fails: the
    // last error is cleared, as after any call that succeeds. See docs/collection-file.md.
    void send(std::string_view option);

    struct Impl;

  private:
    std::unique_ptr<Impl> m_impl;
};

// True for the status of open() on a file whose description is damaged while its records read.
bool isDamagedDescription(const Status& status);

}  // namespace quillery::records
