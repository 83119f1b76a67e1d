// Another catalogue's file as its readers see it: its text in UTF-8, and when the file is a zip
// archive (a Tellico .tc collection), the text of its collection document and its other members.
#pragma once

#include <string>
#include <vector>

#include "exchange/migrate/source_book.h"
#include "platform/dialogs/wording.h"

namespace quillery::migrate {

struct SourceFile {
    std::string path;
    // The text, as UTF-8: a UTF-8 file as it is (a byte order mark dropped), UTF-16 with its byte
    // order mark converted, and any byte that is not UTF-8 read as Windows-1252. For an archive,
    // the text of its "tellico.xml"; empty when it has none.
    std::string text;
    bool archive = false;
    std::vector<std::string> members;     // every member name of an archive, in its order
    std::vector<SourcePicture> pictures;  // the archive's members under "images/", by file name
};

// Reads `path` whole into `out`. "" on success; otherwise the reason, worded by `words`, naming the
// file ("Error: File Not Found: /data/books.csv", "... is a zip archive that cannot be read").
std::string loadSourceFile(const std::string& path, SourceFile& out,
                           const dialogs::Wording& words = dialogs::english());

// The same for text already in memory (tests, fuzzing): `bytes` as a file's content.
void loadSourceBytes(std::string bytes, SourceFile& out);

// `bytes` as UTF-8, as loadSourceFile() reads a text file.
std::string decodeText(const std::string& bytes);

}  // namespace quillery::migrate
