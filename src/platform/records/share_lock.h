// Share modes between processes: what other processes may do with a file while this one has it open.
// Open-file-description locks on bytes far beyond anything SQLite locks, through one descriptor per
// file per process that stays open while any handle of the process has the file open, so that no
// close of ours can drop SQLite's own locks. Every lock dies with its process.
#pragma once

#include <cstdint>
#include <string>

#include "platform/records/status.h"

namespace quillery::records {

class ShareLock {
  public:
    ShareLock() = default;
    ~ShareLock() { release(); }
    ShareLock(const ShareLock&) = delete;
    ShareLock& operator=(const ShareLock&) = delete;

    // Takes the share locks of `mode` (an open mode byte) on the file at `path`. 0 on success, 5 when
    // another process holds the file in a way that forbids this mode or this mode forbids what another
    // process does, 2 when the file does not exist, 90 when the file cannot be opened at all. Handles
    // of this process never conflict with each other.
    [[nodiscard]] Status acquire(const std::string& path, uint8_t mode);
    void release();
    bool held() const { return m_held; }
    // The descriptor this process keeps for the file while held (for reading its header); -1 if none.
    int fd() const;

    // Whether the file at `path` may be replaced: no handle of this process has it open and no other
    // process holds it. 0, 5, or 90. A missing file may be replaced.
    [[nodiscard]] static Status checkReplaceable(const std::string& path);
    // Whether a handle of this process has the file at `path` open.
    static bool openHere(const std::string& path);

  private:
    bool m_held = false;
    uint64_t m_dev = 0, m_ino = 0;
    uint8_t m_mode = 0;
};

}  // namespace quillery::records
