// Reading keyed files: physical and key order, readings that go on after writes made during them,
// reading by pointer and counting.
#include <sqlite3.h>

#include "platform/records/keyed_file_impl.h"
#include "platform/records/record_codec.h"
#include "platform/records/schema.h"

namespace quillery::records {

int KeyedFile::Impl::startReading() {
    if (order == Order::Physical && !readingFields.empty()) {
        if (preparedFields != readingFields) {
            physicalFieldsStmt.finalize();
            preparedFields.clear();
        }
        if (int code = prepare(physicalFieldsStmt, schema::physicalReadSql(decl, readingFields)); code)
            return code;
        preparedFields = readingFields;
        sqlite3_bind_int64(physicalFieldsStmt.get(), 1, delivered ? lastPointer : 0);
        reading = physicalFieldsStmt.get();
        return kNoError;
    }
    if (order == Order::Physical) {
        if (int code = prepare(physicalStmt, schema::physicalReadSql(decl)); code) return code;
        sqlite3_bind_int64(physicalStmt.get(), 1, delivered ? lastPointer : 0);
        reading = physicalStmt.get();
        return kNoError;
    }
    const KeyDecl& k = decl.keys[size_t(readKey)];
    if (keyStart.empty()) {
        keyStart.resize(decl.keys.size());
        keyResume.resize(decl.keys.size());
    }
    if (!delivered) {
        if (int code = prepare(keyStart[size_t(readKey)], schema::keyStartSql(decl, k)); code) return code;
        reading = keyStart[size_t(readKey)].get();
        return kNoError;
    }
    Statement& s = keyResume[size_t(readKey)];
    if (int code = prepare(s, schema::keyResumeSql(decl, k)); code) return code;
    for (size_t c = 0; c < lastKey.size(); ++c) {
        if (lastKey[c].isText)
            sqlite3_bind_text(s.get(), int(c + 1), lastKey[c].text.data(), int(lastKey[c].text.size()),
                              SQLITE_STATIC);
        else
            sqlite3_bind_int64(s.get(), int(c + 1), lastKey[c].number);
    }
    sqlite3_bind_int64(s.get(), int(lastKey.size() + 1), lastPointer);
    reading = s.get();
    return kNoError;
}

int KeyedFile::Impl::readNext() {
    if (order == Order::None) {
        setError(kRecordNotAvailable);
        return kRecordNotAvailable;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!reading)
            if (int code = startReading(); code) return code;
        int rc = sqlite3_step(reading);
        if (rc == SQLITE_ROW) {
            const bool someFields = order == Order::Physical && !readingFields.empty();
            if (someFields)
                records::readFields(decl, readingFields, reading, rec.data());
            else
                readRecord(decl, reading, rec.data());
            const int ptrCol = int(someFields ? readingFields.size() : decl.fields.size());
            lastPointer = sqlite3_column_int64(reading, ptrCol);
            current = int32_t(lastPointer);
            if (order == Order::Key) {
                const KeyDecl& k = decl.keys[size_t(readKey)];
                lastKey.resize(k.components.size());
                for (size_t c = 0; c < k.components.size(); ++c) {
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
            return succeed();
        }
        sqlite3_reset(reading);
        reading = nullptr;
        if (rc == SQLITE_DONE) {
            setError(kRecordNotAvailable);
            return kRecordNotAvailable;
        }
        if ((rc & 0xff) == SQLITE_ABORT)
            continue;  // a rollback ended the statement: start again after the last
        return sqliteFailure(db, rc);
    }
    return sqliteFailure(db, SQLITE_ABORT);
}

int KeyedFile::set() { return set(std::span<const int>()); }

int KeyedFile::set(std::span<const int> fields) {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    for (int f : fields)
        if (f < 0 || size_t(f) >= d.decl.fields.size()) return storeFailure("no field " + std::to_string(f));
    d.pauseReading();
    d.readingFields.assign(fields.begin(), fields.end());
    d.order = Impl::Order::Physical;
    d.delivered = false;
    d.lastPointer = 0;
    return succeed();
}

int KeyedFile::setKey(int key) {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    if (key < 0 || size_t(key) >= d.decl.keys.size()) return storeFailure("no key " + std::to_string(key));
    d.pauseReading();
    d.order = Impl::Order::Key;
    d.readKey = key;
    d.delivered = false;
    d.lastPointer = 0;
    d.lastKey.clear();
    return succeed();
}

int KeyedFile::next() {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    return d.readNext();
}

int KeyedFile::get(int32_t pointer) {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    if (int code = d.prepare(d.getStmt, schema::getSql(d.decl)); code) return code;
    sqlite3_bind_int64(d.getStmt.get(), 1, pointer);
    int rc = sqlite3_step(d.getStmt.get());
    if (rc == SQLITE_ROW) {
        readRecord(d.decl, d.getStmt.get(), d.rec.data());
        d.getStmt.reset();
        d.current = pointer;
        return succeed();
    }
    d.getStmt.reset();
    if (rc == SQLITE_DONE) {
        setError(kRecordNotAvailable);
        return kRecordNotAvailable;
    }
    return sqliteFailure(d.db, rc);
}

int64_t KeyedFile::records() {
    Impl& d = *m_impl;
    if (d.enter() != kNoError) return 0;
    if (d.prepare(d.countStmt, "SELECT count(*) FROM records") != kNoError) return 0;
    int rc = sqlite3_step(d.countStmt.get());
    int64_t n = rc == SQLITE_ROW ? sqlite3_column_int64(d.countStmt.get(), 0) : 0;
    d.countStmt.reset();
    if (rc != SQLITE_ROW) {
        sqliteFailure(d.db, rc);
        return 0;
    }
    succeed();
    return n;
}

}  // namespace quillery::records
