// Replacing a user's file by a whole new one: the new file is written beside the target under a name
// of its own and renamed over the target in one step once it is complete and synced, so that the
// target is never seen half made. Every file the program writes over goes through this: collections,
// comma-delimited files, PDF files and the settings file.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace quillery::files {

// What lies at the target's name may be written over only when it is a regular file or nothing. A
// link is written through only when the user asked for it (the file dialog's or --force's
// confirmation), and then only when the link and the file it names are the user's own: never a file
// of another user, and never a new file in a sticky folder of another user (a shared temporary
// folder, where a planted link could make the program write where its owner chose).
enum class Links { Refuse, FollowOwn };

struct ReplaceRules {
    Links links = Links::Refuse;
    // The target is an SQLite file: a journal of an unfinished change beside it is rolled back
    // through SQLite before the rename, so the old file is whole if the replacement stops there, and
    // no journal is ever played into the new file.
    bool sqliteJournal = false;
    // The permissions of a new file, before the umask (an existing target's are kept exactly).
    mode_t newMode = 0666;
    // Older versions wrote the target through copies beside it named ".NAME." and six letters or
    // digits, without a process id (the settings file): those of killed runs go too.
    bool olderCopies = false;
};

// The outcome of a step. `message` names the file and says what is wrong in the program's words.
struct [[nodiscard]] ReplaceResult {
    enum class Kind {
        Done,
        NotAFile,  // a folder, a pipe, a device: "... is not a file (a folder, a pipe or a device)"
        Refused,   // a link the rules do not let be written through
        Busy,      // another program is writing the target (a live journal)
        Changed,   // another program made, changed or removed the target meanwhile
        Failed,    // the system refused a step: `err` is its errno
    };
    Kind kind = Kind::Done;
    int err = 0;
    std::string message;
    // For Failed: the step in the program's words with "%1" for the file ("Cannot write %1") and
    // that file, which `message` is made of before the system's text, so that a window can say it
    // in the user's language; empty when the message is of another kind.
    std::string form = {};
    std::string path = {};

    bool ok() const { return kind == Kind::Done; }
};

class Replacement {
  public:
    Replacement() = default;
    ~Replacement();  // abandon() unless commit() succeeded
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // Checks `target` by the rules and makes the new file beside it, empty, with the target's
    // permissions (a new target's: `rules.newMode` less the umask) from the start, so that it is
    // never readable by anyone the target keeps out. Files left beside the target by earlier
    // replacements whose process has died are removed first.
    ReplaceResult claim(const std::string& target, const ReplaceRules& rules);

    // The file replaced (a link followed) and the new file beside it, to be written by name.
    const std::string& target() const { return m_target; }
    const std::string& temp() const { return m_temp; }
    // The target existed when it was claimed.
    bool targetExisted() const { return m_existed; }

    // Moves the finished temp() over the target in one step and syncs the folder; the new file must
    // be complete and synced by its writer. A target that did not exist at claim() is never
    // replaced, and one that another program changed or removed meanwhile stands (Changed). A live
    // journal beside an SQLite target means another program is writing it (Busy); a dead writer's
    // is rolled back first, and the replacement is refused when that fails. On failure the target is
    // as it was and temp() is removed.
    ReplaceResult commit();

    // Removes temp() and its journal; the target is untouched. Nothing happens when there is nothing
    // to remove.
    void abandon();

  private:
    std::string m_target;
    std::string m_temp;
    ReplaceRules m_rules;
    bool m_existed = false;
    bool m_claimed = false;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
};

// What claim() checks, making nothing: for a caller that should hear of a target it cannot write
// before a long run rather than after it.
ReplaceResult checkTarget(const std::string& target, const ReplaceRules& rules);

// The whole of `bytes` as the new contents of `target`, by the rules: claimed, written, synced and
// put in place, or the target as it was.
ReplaceResult replaceWhole(const std::string& target, std::string_view bytes, const ReplaceRules& rules);

// The name of a file made beside `path` by this process: `path`, ".new-", the process id, "-" and a
// serial number. Its process id, for a name (without folder) made so beside `path`, or 0.
std::string tempBeside(const std::string& path);
long tempOwner(const std::string& path, const std::string& name);

// Whether the process `pid` has ended, reaped or not (a process that may still live, or another
// user's, has not).
bool processIsGone(long pid);

// Whether what lies at `path` (a file or a folder of this user's, left by a run that was killed) is
// provably no live process's, so that it may be removed. `pid` is the process its name carries: it is
// dead when that process is gone, or when the process now bearing the id started after the thing was
// last changed (it only took the id over). Older versions named their settings copies and page
// folders without a process id (pid 0): such a thing is dead when no live process of this user that
// runs one of the program's own executables ("quillery...") started before it was last changed,
// since only such a process can have made it. Anything of another user, of this process, or that
// cannot be told, may be live.
bool leftoverIsDead(const std::string& path, long pid);

// Whether `tail` is the six letters or digits that older versions ended the names of their settings
// copies and page folders with.
bool isOlderVersionsTail(std::string_view tail);

}  // namespace quillery::files
