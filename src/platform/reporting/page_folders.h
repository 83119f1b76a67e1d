// The temporary folders that hold a report's page pictures, named with the process id so that the
// folders of a process that has died can be told apart and removed by the next report.
#pragma once

#include <signal.h>

namespace quillery::reporting {

// The start of every page folder's name: "quillery-pages-", the process id, "-" and six letters.
inline constexpr const char* kPageFolderMark = "quillery-pages-";

// Removes the page folders in the system's temporary folder whose process has provably died (a
// report that was killed; files::leftoverIsDead), older versions' folders without a process id too.
// Folders of live processes, of other users and of other names stay.
void removeDeadPageFolders();

// The page folders of this process still to be removed when it is ended by a signal (below): made
// and removed by PageSet. `folder` stays valid until it is unwatched.
void watchPageFolder(const char* folder);
void unwatchPageFolder(const char* folder);

// While one lives, the signals below wait: between making a folder and watching it.
class TerminationHeld {
  public:
    TerminationHeld();
    ~TerminationHeld();
    TerminationHeld(const TerminationHeld&) = delete;
    TerminationHeld& operator=(const TerminationHeld&) = delete;

  private:
    sigset_t m_before;
};

// Ends the process on SIGTERM, SIGINT and SIGHUP as those signals do, after removing the watched
// page folders (quillery-cli: a report ended from outside leaves nothing behind).
void removePageFoldersOnTermination();

}  // namespace quillery::reporting
