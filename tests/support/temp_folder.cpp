/*
 * Gives a test its own folder, removed with everything in it when the TempFolder ends, and small
 * helpers to list, write and read files.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace quillery::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view purpose, Place place) {
    // Kill loops may run in a faster folder (a tmpfs) named by QUILLERY_TEST_MEMORY_DIR; tests
    // never write below /dev.
    const char* memory = ::getenv("QUILLERY_TEST_MEMORY_DIR");
    // Place::Memory falls back to the system's temporary folder when the variable is unset or
    // names no folder.
    const fs::path base = place == Place::Memory && memory && fs::is_directory(memory)
                              ? fs::path(memory)
                              : fs::temp_directory_path();
    std::string tmpl = (base / ("qly-" + std::string(purpose) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in tmpl itself. On failure m_path stays empty, which tells the
    // destructor to remove nothing.
    if (::mkdtemp(tmpl.data()))
        m_path = tmpl;
    else
        ADD_FAILURE() << "cannot make a folder like " << tmpl;
}

TempFolder::~TempFolder() {
    if (m_path.empty()) return;
    std::error_code ec;
    // A test may have taken rights away, and a folder must be readable, writable and searchable
    // before it can be emptied.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(m_path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Done before the iterator moves on, because the next increment enters this folder.
        if (it->is_directory(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(m_path, ec);
}

std::string TempFolder::file(std::string_view name) const { return m_path + "/" + std::string(name); }

std::vector<std::string> TempFolder::namesIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    // Directory order is unspecified, so sorting lets tests compare whole lists.
    std::sort(out.begin(), out.end());
    return out;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace quillery::testing
