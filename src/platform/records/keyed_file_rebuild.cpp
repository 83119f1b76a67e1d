// Rebuilding a keyed file from its records: a fresh copy beside it, renamed over it in one step.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/records/file_replace.h"
#include "platform/records/keyed_file_impl.h"

namespace quillery::records {

Status KeyedFile::Impl::rebuild() {
    Impl& d = *this;
    if (d.db) {
        return Status::error(kAlreadyOpen);
    }
    struct stat st {};
    if (::stat(d.name.c_str(), &st) != 0) {
        return Status::error(kFileNotFound);
    }
    if (Status status = ShareLock::checkReplaceable(d.name); !status.ok()) return status;
    const std::string temp = tempBeside(d.name);
    auto discard = [&](Status status) {
        ::unlink(temp.c_str());
        ::unlink((temp + "-journal").c_str());
        return status;
    };
    sqlite3* src = nullptr;
    int rc = sqlite3_open_v2(d.name.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(src, kDefaultWaitMs);
        // VACUUM INTO copies the tables row by row and fills the new indexes as it inserts: the old
        // indexes are never read, so damage in them does not stop it. The path is bound, never SQL.
        Statement vacuum;
        rc = vacuum.prepare(src, "VACUUM INTO ?1");
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(vacuum.get(), 1, temp.c_str(), -1, SQLITE_STATIC);
            rc = sqlite3_step(vacuum.get());
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) {
            Status failure = sqliteFailure(src, rc);
            vacuum.finalize();
            sqlite3_close_v2(src);
            return discard(failure);
        }
    }
    if (rc != SQLITE_OK) {
        Status failure = sqliteFailure(src, rc);
        sqlite3_close_v2(src);
        return discard(failure);
    }
    sqlite3_close_v2(src);
    // Every key as this layout declares it (a missing or redefined one was copied as it was), built
    // and synced in the new file.
    KeyedFile fresh(d.decl, d.rec);
    fresh.setName(temp);
    if (Status status = fresh.buildKeys(); !status.ok()) return discard(status);
    return replaceWith(temp, d.name);
}

}  // namespace quillery::records
