// The program's own icons and pictures, compiled in and found by the names the windows and reports
// use, whatever their letter case ("book.ICO" and "BOOK.ico" are the same picture).
#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <string_view>

namespace quillery::ui {

// The resource path (":/quillery/...") of the picture called `name`, or nullopt when the program
// has no picture of that name.
std::optional<QString> findResource(std::string_view name);
// The picture called `name` at its natural size (icons 32 x 32 pixels), or an empty image.
QImage resourceImage(std::string_view name, int sizePixels = 0);

}  // namespace quillery::ui
