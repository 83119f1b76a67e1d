// What a file dropped on the catalogue window is to it, by the file's extension (any letter case):
// a collection to open, a comma-delimited file to import, a picture for the shown book, or none
// of these.
#pragma once

#include <string>

namespace quillery::catalogue {

// The picture files the loader reads, as the picture dialog's first filter lists them.
#define QUILLERY_PICTURE_PATTERNS \
    "*.GIF;*.JPG;*.JPEG;*.PNG;*.BMP;*.ICO;*.PCX;*.WMF;*.PBM;*.PGM;*.PPM;*.XBM;*.XPM"

enum class DroppedFile { Collection, CommaDelimited, Picture, Other };

// ".qly" a collection, ".csv" a comma-delimited file, a pattern above a picture.
DroppedFile droppedFile(const std::string& path);

}  // namespace quillery::catalogue
