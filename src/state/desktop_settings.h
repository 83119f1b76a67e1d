// The settings a desktop program keeps beside the catalogue's own: the collections opened last
// (section "RecentFiles") and the catalogue window's place on the screen (section "Window"). Both
// are additions to the settings file; a file without them reads as no list and no place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/profile/write_status.h"

namespace quillery::state {

// How many collections the list keeps: entries "File1" (the latest) to "File8".
inline constexpr int kRecentCollections = 8;

// The collections opened last, latest first, as written (whole paths); blank entries are skipped
// and a path listed twice counts once. Whether the files are still there is the caller's question.
std::vector<std::string> readRecentCollections(const std::string& settingsFile);

// Puts `path`, made whole against the working folder, first in the list; the others move down and
// the eighth goes. Writes the whole list in one replacement of the file, and nothing at all when the
// path is first already. A path holding a line break is never listed (success, nothing written).
[[nodiscard]] profile::WriteStatus rememberRecentCollection(const std::string& settingsFile,
                                                            const std::string& path);

// The catalogue window's place: its frame's top left corner on the desktop, in pixels, and its
// client size in layout units.
struct WindowPlace {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// Entries "Left", "Top", "Width" and "Height" of section "Window"; nullopt unless all four are
// whole numbers (the width and height above 0).
std::optional<WindowPlace> readWindowPlace(const std::string& settingsFile);
[[nodiscard]] profile::WriteStatus writeWindowPlace(const std::string& settingsFile,
                                                    const WindowPlace& place);

}  // namespace quillery::state
