// The recent collections and the window's place in the settings file.
#include "state/desktop_settings.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "platform/profile/profile.h"

namespace quillery::state {
namespace {

// Keeps a list of paths, latest first, and the four numbers of a window's place in the settings
// file. Nothing is cached here: a read goes to the file, and adding a path is a read, a reorder in
// memory and one write. Blank, repeated or malformed entries are not errors; they give a shorter
// list or no place.
const char* const kRecentSection = "RecentFiles";
const char* const kWindowSection = "Window";

// The index counts from 0 and the entry names from 1, so recentEntry(0) is "File1".
std::string recentEntry(int i) { return "File" + std::to_string(i + 1); }

// Takes a text only when from_chars uses all of it: "120" and "-5" pass, while "", "12px", " 12",
// "+12" and a number too large for int give nullopt.
std::optional<int> wholeNumber(const std::string& text) {
    int n = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
    return n;
}

}  // namespace

std::vector<std::string> readRecentCollections(const std::string& settingsFile) {
    std::vector<std::string> paths;
    for (int i = 0; i < kRecentCollections; ++i) {
        std::string path = profile::readEntry(settingsFile, kRecentSection, recentEntry(i));
        // Gaps close up and the first of two equal paths keeps its place: "a", blank, "a", "b"
        // reads as a, b.
        if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(std::move(path));
    }
    return paths;
}

profile::WriteStatus rememberRecentCollection(const std::string& settingsFile, const std::string& path) {
    if (path.empty() || path.find_first_of("\r\n") != std::string::npos)
        return profile::WriteStatus::success();
    std::error_code ec;
    // The normal form is worked out from the text alone: "/x/../b" becomes "/b", but symbolic
    // links are not followed, so two links to one file stay two entries.
    std::string whole = std::filesystem::absolute(path, ec).lexically_normal().string();
    if (ec) whole = path;
    std::vector<std::string> paths = readRecentCollections(settingsFile);
    if (!paths.empty() && paths.front() == whole) return profile::WriteStatus::success();
    // Removed before it is inserted, so a known path moves up instead of appearing twice: a, b, c
    // becomes c, a, b when c is remembered.
    std::erase(paths, whole);
    paths.insert(paths.begin(), whole);
    if (paths.size() > size_t(kRecentCollections)) paths.resize(size_t(kRecentCollections));
    std::vector<profile::Setting> settings;
    for (int i = 0; i < kRecentCollections; ++i) {
        const bool listed = i < int(paths.size());
        // An entry beyond the list is written blank only when it holds something (a path that
        // was listed twice): the list never leaves a path behind it.
        if (listed || !profile::readEntry(settingsFile, kRecentSection, recentEntry(i)).empty())
            settings.push_back({kRecentSection, recentEntry(i), listed ? paths[size_t(i)] : ""});
    }
    return profile::writeEntries(settingsFile, settings);
}

std::optional<WindowPlace> readWindowPlace(const std::string& settingsFile) {
    auto number = [&](const char* entry) {
        return wholeNumber(profile::readEntry(settingsFile, kWindowSection, entry));
    };
    auto left = number("Left"), top = number("Top"), width = number("Width"), height = number("Height");
    // Left and top may be negative, as on a screen placed left of the main one.
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return WindowPlace{*left, *top, *width, *height};
}

profile::WriteStatus writeWindowPlace(const std::string& settingsFile, const WindowPlace& place) {
    return profile::writeEntries(settingsFile, {{kWindowSection, "Left", std::to_string(place.left)},
                                                {kWindowSection, "Top", std::to_string(place.top)},
                                                {kWindowSection, "Width", std::to_string(place.width)},
                                                {kWindowSection, "Height", std::to_string(place.height)}});
}

}  // namespace quillery::state
