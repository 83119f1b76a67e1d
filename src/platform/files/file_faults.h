// For tests only: makes a chosen write or sync of the program's files fail, the way a full disk, a
// failing device or a file made read-only underneath the program would. Counts the writes and syncs
// of file_io.h and of every collection file opened after the call, through SQLite's own file layer.
#pragma once

#include <string>

namespace quillery::files {

enum class Fault { Write, Sync };

// From now on the `nth` write (or sync) fails with `err` (ENOSPC, EIO, EACCES, ...), once; the
// others run. Counting starts again at each call.
void failNth(Fault what, int nth, int err);
// Every write and sync runs again.
void clearFaults();
// How many writes and syncs ran or failed since the last failNth(): lets a test walk through each.
int writesSeen();
int syncsSeen();
// Whether the fault set by failNth() has happened.
bool faultHappened();

// From now on every replacement of a file (replacement.h) calls `hook` with its target just before
// the rename that puts the new file in place, so that a test can stop or kill it there. nullptr:
// none.
void atRename(void (*hook)(const std::string& target));

}  // namespace quillery::files
