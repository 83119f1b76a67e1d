// SQLite's results as the program-wide error code: a lock beyond the wait is 32, any other failure is
// 90 with SQLite's code and message. Shared by the parts of the keyed file.
#pragma once

#include <sqlite3.h>

#include <string>

namespace quillery::records {

// Sets and returns the code for SQLite result `rc` (messages from `db` when given).
int sqliteFailure(sqlite3* db, int rc);
// The SQLite result of the last failure reported by sqliteFailure(); clearLastSqliteFailure() resets it.
int lastSqliteFailure();
void clearLastSqliteFailure();
// The store's own failure: 90 with code "quillery" and `message`.
int storeFailure(const std::string& message);
// Clears the error code and returns 0.
int succeed();
// Runs SQL of the store's own, with no values.
int exec(sqlite3* db, const std::string& sql);
// True for results that mean the file is not a sound database.
bool isCorruption(int rc);

}  // namespace quillery::records
