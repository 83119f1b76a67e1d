// A small full disk for the tests that run out of room: a tmpfs of a few kilobytes mounted on a
// folder of the test, when the test may mount one (root, or a user namespace that allows it; many
// CI containers do not). Unmounted again, with what is on it, when the SmallDisk ends.
#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <string>

namespace quillery::testing {

class SmallDisk {
  public:
    // Mounts a tmpfs of `kilobytes` at `folder` (made when missing); mounted() says whether it is.
    SmallDisk(const std::string& folder, int kilobytes) : m_folder(folder) {
        std::filesystem::create_directories(folder);
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0700";
        m_mounted =
            ::mount("quillery-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& folder() const { return m_folder; }

  private:
    std::string m_folder;
    bool m_mounted = false;
};

}  // namespace quillery::testing
