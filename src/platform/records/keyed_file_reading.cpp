// Reading keyed files: physical and key order, readings that go on after writes made during them,
// reading by pointer and counting.
#include <sqlite3.h>

#include "platform/records/keyed_file_impl.h"
#include "platform/records/record_codec.h"
#include "platform/records/schema.h"

namespace quillery::records {

// Picks the statement that readNext steps and positions it just after the last record handed over.
// The place is kept in delivered, lastPointer and, in key order, lastKey, not in the statement. So
// a reading whose statement was ended can be taken up again by a new one. Order::None must not
// come here: what is not physical is taken as a key reading and uses readKey as an index.
Status KeyedFile::Impl::startReading() {
    if (order == Order::Physical && !readingFields.empty()) {
        // The statement's columns follow the chosen fields, so one prepared for another selection
        // must be finalized before a new one is made.
        if (preparedFields != readingFields) {
            physicalFieldsStmt.finalize();
            preparedFields.clear();
        }
        if (Status status = prepare(physicalFieldsStmt, schema::physicalReadSql(decl, readingFields));
            !status.ok())
            return status;
        // Noted only after prepare succeeded. After a failure the list stays empty, which differs
        // from any non-empty selection, so the next call prepares again.
        preparedFields = readingFields;
        // Pointers start at 1, so 0 reads from the first record; after record 5 was delivered the
        // reading goes on with pointer > 5.
        sqlite3_bind_int64(physicalFieldsStmt.get(), 1, delivered ? lastPointer : 0);
        reading = physicalFieldsStmt.get();
        return Status();
    }
    if (order == Order::Physical) {
        if (Status status = prepare(physicalStmt, schema::physicalReadSql(decl)); !status.ok()) return status;
        sqlite3_bind_int64(physicalStmt.get(), 1, delivered ? lastPointer : 0);
        reading = physicalStmt.get();
        return Status();
    }
    const KeyDecl& k = decl.keys[size_t(readKey)];
    if (keyStart.empty()) {
        keyStart.resize(decl.keys.size());
        keyResume.resize(decl.keys.size());
    }
    if (!delivered) {
        if (Status status = prepare(keyStart[size_t(readKey)], schema::keyStartSql(decl, k)); !status.ok())
            return status;
        reading = keyStart[size_t(readKey)].get();
        return Status();
    }
    // Parameters follow keyResumeSql: the components in key order, then the pointer. For a key of
    // two components these are ?1, ?2 and ?3.
    Statement& s = keyResume[size_t(readKey)];
    if (Status status = prepare(s, schema::keyResumeSql(decl, k)); !status.ok()) return status;
    for (size_t c = 0; c < lastKey.size(); ++c) {
        if (lastKey[c].isText)
            sqlite3_bind_text(s.get(), int(c + 1), lastKey[c].text.data(), int(lastKey[c].text.size()),
                              SQLITE_STATIC);
        else
            sqlite3_bind_int64(s.get(), int(c + 1), lastKey[c].number);
    }
    sqlite3_bind_int64(s.get(), int(lastKey.size() + 1), lastPointer);
    reading = s.get();
    return Status();
}

// Hands the next record over into rec and remembers its place. A null reading means that a
// statement must be started first, at the beginning or after an end or failure.
Status KeyedFile::Impl::readNext() {
    if (order == Order::None) {
        return Status::error(kRecordNotAvailable);
    }
    // The second attempt is for a statement ended by a rollback; startReading then goes on after
    // the last record, so none is repeated.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!reading)
            if (Status status = startReading(); !status.ok()) return status;
        int rc = sqlite3_step(reading);
        if (rc == SQLITE_ROW && order == Order::Physical) {
            // A sound tree hands its records over in rising pointers. SQLite finds the first by its
            // pointer and then walks the pages in the tree's order, which in a damaged file (a page
            // copied over another) comes back to records already read: never one twice.
            const int ptrCol = int(readingFields.empty() ? decl.fields.size() : readingFields.size());
            if (delivered && sqlite3_column_int64(reading, ptrCol) <= lastPointer) {
                sqlite3_reset(reading);
                reading = nullptr;
                return damagedFile();
            }
        }
        if (rc == SQLITE_ROW) {
            // A reading of some fields overwrites just those in rec; the others keep what they
            // held before.
            const bool someFields = order == Order::Physical && !readingFields.empty();
            if (someFields)
                records::readFields(decl, readingFields, reading, rec.data());
            else
                readRecord(decl, reading, rec.data());
            // The pointer is selected after the fields: with three fields chosen they are columns
            // 0 to 2 and the pointer is column 3.
            const int ptrCol = int(someFields ? readingFields.size() : decl.fields.size());
            lastPointer = sqlite3_column_int64(reading, ptrCol);
            current = int32_t(lastPointer);
            if (order == Order::Key) {
                // The key values are copied from the row, not from rec: rec holds texts cut to
                // their width and clamped numbers, and a later get overwrites it. Resuming needs
                // the values as the index holds them.
                const KeyDecl& k = decl.keys[size_t(readKey)];
                lastKey.resize(k.components.size());
                for (size_t c = 0; c < k.components.size(); ++c) {
                    // Key readings select all fields in declaration order, so a component's field
                    // index is also its column.
                    int col = k.components[c];
                    Component& comp = lastKey[c];
                    comp.isText = decl.fields[size_t(col)].type == FieldType::String;
                    if (comp.isText) {
                        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(reading, col));
                        comp.text.assign(t ? t : "", t ? size_t(sqlite3_column_bytes(reading, col)) : 0);
                    } else {
                        comp.number = sqlite3_column_int64(reading, col);
                    }
                }
            }
            delivered = true;
            return Status();
        }
        sqlite3_reset(reading);
        reading = nullptr;
        // The place is kept at the end too, so a further call starts a new statement after the
        // last record and finds records added behind it since.
        if (rc == SQLITE_DONE) {
            return Status::error(kRecordNotAvailable);
        }
        // The low byte is the primary result code: SQLITE_ABORT_ROLLBACK is 516, and 516 & 0xff
        // gives 4, SQLITE_ABORT.
        if ((rc & 0xff) == SQLITE_ABORT)
            continue;  // a rollback ended the statement: start again after the last
        return sqliteFailure(db, rc);
    }
    // Reached when the second attempt was aborted as well.
    return sqliteFailure(db, SQLITE_ABORT);
}

// Starts a reading in pointer order; an empty span reads whole records. All indices are checked
// before the reading state is touched, so a wrong one does not replace the current order or
// selection.
Status KeyedFile::Impl::set(std::span<const int> fields) {
    Impl& d = *this;
    if (Status status = d.enter(); !status.ok()) return status;
    for (int f : fields)
        if (f < 0 || size_t(f) >= d.decl.fields.size()) return storeFailure("no field " + std::to_string(f));
    d.pauseReading();
    d.readingFields.assign(fields.begin(), fields.end());
    d.order = Impl::Order::Physical;
    d.delivered = false;
    d.lastPointer = 0;
    return Status();
}

// Starts a reading in the order of one key, from its first entry. readingFields may keep an
// earlier selection, which has no effect here because it counts in physical order only.
Status KeyedFile::Impl::setKey(int key) {
    Impl& d = *this;
    if (Status status = d.enter(); !status.ok()) return status;
    if (key < 0 || size_t(key) >= d.decl.keys.size()) return storeFailure("no key " + std::to_string(key));
    d.pauseReading();
    d.order = Impl::Order::Key;
    d.readKey = key;
    d.delivered = false;
    d.lastPointer = 0;
    d.lastKey.clear();
    return Status();
}

Status KeyedFile::Impl::next() {
    Impl& d = *this;
    if (Status status = d.enter(); !status.ok()) return status;
    return d.readNext();
}

// Reads one record by its pointer through a statement of its own. The place of a running reading
// is left alone, so next goes on where it was, though rec and current now hold this record. When
// there is no such record, both stay as they were.
Status KeyedFile::Impl::get(int32_t pointer) {
    Impl& d = *this;
    if (Status status = d.enter(); !status.ok()) return status;
    if (Status status = d.prepare(d.getStmt, [&] { return schema::getSql(d.decl); }); !status.ok())
        return status;
    sqlite3_bind_int64(d.getStmt.get(), 1, pointer);
    int rc = sqlite3_step(d.getStmt.get());
    if (rc == SQLITE_ROW) {
        readRecord(d.decl, d.getStmt.get(), d.rec.data());
        // Reset only after readRecord has copied the row, since the reset ends the life of
        // SQLite's column texts.
        d.getStmt.reset();
        d.current = pointer;
        return Status();
    }
    d.getStmt.reset();
    if (rc == SQLITE_DONE) {
        return Status::error(kRecordNotAvailable);
    }
    return sqliteFailure(d.db, rc);
}

// Counts by a plain query, independent of any reading order. readStored compares its own number of
// records with this one. A failure leaves n at 0.
Status KeyedFile::Impl::count(int64_t& n) {
    Impl& d = *this;
    n = 0;
    if (Status status = d.enter(); !status.ok()) return status;
    if (Status status = d.prepare(d.countStmt, "SELECT count(*) FROM records"); !status.ok()) return status;
    int rc = sqlite3_step(d.countStmt.get());
    if (rc == SQLITE_ROW) n = sqlite3_column_int64(d.countStmt.get(), 0);
    d.countStmt.reset();
    if (rc != SQLITE_ROW) return sqliteFailure(d.db, rc);
    return Status();
}

}  // namespace quillery::records
