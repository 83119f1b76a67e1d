// Replacing a collection or another of the user's files by a whole new one (files::Replacement),
// with the share modes of this program: from the check to the rename the target is held, so that
// nothing of this program opens it meanwhile and no second replacement of the same file runs at the
// same time.
#pragma once

#include <string>

#include "platform/files/replacement.h"
#include "platform/records/share_lock.h"
#include "platform/records/status.h"

namespace quillery::records {

class FileReplacement {
  public:
    FileReplacement() = default;
    ~FileReplacement();  // abandon() unless commit() succeeded
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Claims `target` for replacement and makes the new file beside it, empty, with the target's
    // permissions. A link of the user's own to a file of the user's own is followed (the user has
    // confirmed the name): the file it names is the one replaced. An existing target is held until
    // commit() or abandon(): no handle of any process may open it meanwhile, and a second claim of it
    // fails. Files of earlier replacements beside it whose process has died are removed.
    // 0; 5 when the target is open (heldHere() says whether in this process) or claimed by another
    // replacement; 90 when the target is not a regular file (a folder, a pipe, a device), is a link
    // that may not be followed (a dangling one, another user's), or cannot be looked at or written
    // beside. The status is the thread's last error too.
    [[nodiscard]] Status claim(const std::string& target);

    // The file replaced (a link followed) and the new file beside it, to be written by name.
    const std::string& target() const { return m_file.target(); }
    const std::string& temp() const { return m_file.temp(); }
    // The target existed when it was claimed.
    bool targetExisted() const { return m_file.targetExisted(); }
    // After a failed claim(): the target is open through a handle of this process.
    bool heldHere() const { return m_heldHere; }

    // Moves the finished file temp() over the target in one step and syncs the folder. The new file
    // must be complete and synced by its writer. A target that did not exist at claim() is never
    // replaced: if one has appeared meanwhile, or the target claimed was changed or removed by
    // another program, 5 (appearedMeanwhile() then says so). When another program is writing the
    // target (a live journal), 5; a dead writer's journal is rolled back into the old file first, and
    // a journal that cannot be rolled back is never removed (5). On failure the target is as it was
    // and temp() is removed. The status is the thread's last error too.
    [[nodiscard]] Status commit();
    bool appearedMeanwhile() const { return m_appeared; }

    // Removes temp() and its journal and lets the target go; the target is untouched. Not an error
    // when there is nothing to remove.
    void abandon();

  private:
    [[nodiscard]] Status claimHere(const std::string& target);
    [[nodiscard]] Status failed(const files::ReplaceResult& result);

    files::Replacement m_file;
    ShareLock m_lock;
    bool m_heldHere = false;
    bool m_appeared = false;
};

}  // namespace quillery::records
