// What the first start of the program opens, when the settings file names no collection yet:
// "Example.qly" when that file opens as a collection; else a new collection "Newfile.qly", made
// without ever replacing a file that is there already.
#pragma once

#include <filesystem>
#include <string>

namespace quillery::catalogue {

struct FirstRunCollection {
    std::string path;     // the collection to open, in `folder`
    bool create = false;  // true: make it first (header record only), and tell the user once
};

// In `folder` (empty: the working folder, and the path stays relative): "Example.qly" when it opens as
// a collection; else "Newfile.qly" when it opens as one (a collection made by an earlier first run
// whose settings were lost: it is opened, not replaced); else the first name of "Newfile.qly",
// "Newfile2.qly", "Newfile3.qly", ... under which there is no file at all, to be created. A file in
// the way that is not a collection is never touched.
FirstRunCollection firstRunCollection(const std::filesystem::path& folder = {});

}  // namespace quillery::catalogue
