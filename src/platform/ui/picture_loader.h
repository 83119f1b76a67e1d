// Loading a picture file (GIF, JPEG, BMP, ICO, PNG through Qt's readers; PCX and WMF through
// GraphicsMagick) or one of the program's own pictures by name. Picture files come from outside: a
// missing, damaged or oversized file, or a path that names a directory, a FIFO or a device, gives an
// empty image at once; nothing blocks, nothing crashes.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPicture>
#include <string_view>

namespace quillery::ui {

// The most memory one decoded picture may take: a picture whose declared size (a GIF's screen or any
// of its frames included) needs more, at 4 bytes a pixel, is refused before any pixel memory is
// allocated; a JPEG that large is decoded scaled down to fit instead.
inline constexpr long long kMaxPictureBytes = 64LL * 1024 * 1024;
inline constexpr long long kMaxPicturePixels = kMaxPictureBytes / 4;
// Files larger than this are not read at all.
inline constexpr long long kMaxPictureFileBytes = 256LL * 1024 * 1024;

// A picture from the bytes of a picture file (what loadPictureFile decodes after reading the file).
// Empty image when the bytes are no picture we read, are damaged or too large.
QImage decodePicture(const QByteArray& bytes);

// A picture file by path. Empty image on any failure.
QImage loadPictureFile(std::string_view path);
// A page picture file (QPicture format) by path, read with the same checks as a picture file.
// Null picture on any failure.
QPicture loadPagePicture(std::string_view path);

// A picture by name: one of the program's resources ("noimage.gif", "LA.ICO"; any letter case)
// when a resource has that name, else the file at that path.
QImage loadPicture(std::string_view nameOrPath);
// An icon by name or path, as loadPicture finds it; a null icon when there is none.
QIcon loadIcon(std::string_view nameOrPath);

}  // namespace quillery::ui
