// The check of a whole keyed file: every record and every key entry, read and cross-checked.
#include <sqlite3.h>

#include "platform/records/keyed_file_impl.h"

namespace quillery::records {

Status KeyedFile::Impl::checkWhole(std::vector<std::string>& problems) {
    problems.clear();
    Impl& d = *this;
    if (Status status = d.enter(); !status.ok()) return status;
    d.pauseReading();
    Statement s;
    int rc = s.prepare(d.db, "PRAGMA integrity_check(100)");
    if (rc != SQLITE_OK) return sqliteFailure(d.db, rc);
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const char* line = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        std::string finding = line ? line : "";
        if (finding != "ok") problems.push_back(std::move(finding));
    }
    // A page too damaged to walk stops the check itself with SQLite's code.
    if (rc != SQLITE_DONE) {
        if (problems.empty()) problems.push_back(sqlite3_errmsg(d.db));
        return sqliteFailure(d.db, rc);
    }
    if (problems.empty()) return Status();
    return sqliteFailure(nullptr, SQLITE_CORRUPT);
}

}  // namespace quillery::records
