// A fresh folder for one test, removed with everything in it when the test ends, and small helpers to
// put bytes into files and take them out again.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillery::testing {

class TempFolder {
  public:
    // Where the folder lies: in the system's temporary folder, or, for tests that kill writers many
    // times and want it quick, in the folder QUILLERY_TEST_MEMORY_DIR names (a tmpfs, say) when set.
    enum class Place { Temporary, Memory };

    // A folder named "qly-<purpose>-XXXXXX". Fails the test when it cannot be made.
    explicit TempFolder(std::string_view purpose = "test", Place place = Place::Temporary);
    // Gives the owner back every right on the folders inside first, so that a test that took them
    // away still leaves nothing behind.
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(std::string_view name) const;
    // The names in the folder, sorted.
    std::vector<std::string> names() const { return namesIn(m_path); }

    static std::vector<std::string> namesIn(const std::filesystem::path& folder);

  private:
    std::string m_path;
};

// The names of the entries of `folder`, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    return TempFolder::namesIn(folder);
}

// Writes `bytes` to `path`, replacing what was there.
void writeFile(const std::string& path, std::string_view bytes);
// The whole of the file at `path` (empty when it cannot be read).
std::string readFile(const std::string& path);

}  // namespace quillery::testing
