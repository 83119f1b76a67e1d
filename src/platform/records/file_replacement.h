// Replacing a user's file by a whole new one: the new file is written beside the target under a
// name of its own, and renamed over the target in one step once it is complete and synced. From the
// check to the rename the target is held, so that nothing opens it meanwhile and no second
// replacement of the same file runs at the same time.
#pragma once

#include <string>

#include "platform/records/file_replace.h"
#include "platform/records/share_lock.h"

namespace quillery::records {

class FileReplacement {
  public:
    FileReplacement() = default;
    ~FileReplacement();  // abandon() unless commit() succeeded
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Claims `target` for replacement. A link is followed: the file it names is the one replaced.
    // An existing target is held until commit() or abandon(): no handle of any process may open it
    // meanwhile, and a second claim of it fails. Temporary files of earlier runs beside it whose
    // process has died are removed.
    // 0; 5 when the target is open (heldHere() says whether in this process) or claimed by another
    // replacement; 90 when the target is not a regular file (a folder, a pipe, a device) or cannot be
    // looked at. The status is the thread's last error too.
    [[nodiscard]] Status claim(const std::string& target);

    // The file replaced (a link followed) and where the new one is to be written.
    const std::string& target() const { return m_target; }
    const std::string& temp() const { return m_temp; }
    // The target existed when it was claimed.
    bool targetExisted() const { return m_existed; }
    // After a failed claim(): the target is open through a handle of this process.
    bool heldHere() const { return m_heldHere; }

    // Moves the finished file temp() over the target in one step and syncs the folder. The new file
    // must be complete and synced by its writer. A target that did not exist at claim() is never
    // replaced: if one has appeared meanwhile, or the target claimed was changed or removed by
    // another program, 5 (appearedMeanwhile() then says so). A journal of the old file is removed
    // only when no connection of any process is writing it (else 5). On failure the target is as it
    // was and temp() is removed. The status is the thread's last error too.
    [[nodiscard]] Status commit();
    bool appearedMeanwhile() const { return m_appeared; }

    // Removes temp() and its journal and lets the target go; the target is untouched. Not an error
    // when there is nothing to remove.
    void abandon();

  private:
    [[nodiscard]] Status claimHere(const std::string& target);
    [[nodiscard]] Status commitHere();
    void removeLeftovers() const;

    std::string m_target;
    std::string m_temp;
    ShareLock m_lock;
    bool m_existed = false;
    bool m_heldHere = false;
    bool m_appeared = false;
    bool m_claimed = false;
    unsigned m_mode = 0;  // permissions of the existing target
};

}  // namespace quillery::records
