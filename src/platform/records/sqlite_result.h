// SQLite's results as statuses: a lock beyond the wait is 32, any other failure is 90 with SQLite's
// code and message. Shared by the parts of the keyed file.
#pragma once

#include <sqlite3.h>

#include <string>

#include "platform/records/status.h"

namespace quillery::records {

// The status for SQLite result `rc` (messages from `db` when given).
[[nodiscard]] Status sqliteFailure(sqlite3* db, int rc);
// The SQLite result of this thread's last failure made by sqliteFailure(); clearLastSqliteFailure()
// resets it.
int lastSqliteFailure();
void clearLastSqliteFailure();
// The store's own failure: 90 with code "quillery" and `message`.
[[nodiscard]] Status storeFailure(const std::string& message);
// The failure of a reading that found the file damaged where SQLite itself reads on (records out of
// order, met twice or missed): SQLite's own code and words for a damaged file.
[[nodiscard]] Status damagedFile();
// Runs SQL of the store's own, with no values.
int exec(sqlite3* db, const std::string& sql);
// True for results that mean the file is not a sound database.
bool isCorruption(int rc);

}  // namespace quillery::records
