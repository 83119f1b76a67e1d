// Text colours that stay readable on the desktop's palette: a window declares some texts in a colour
// of its own (the tool buttons' captions in dark blue), chosen for a light window; on a dark one the
// palette's own text colour takes its place where the declared one could not be read.
#pragma once

#include <QColor>

namespace quillery::ui {

// The contrast of two colours as the accessibility guidelines reckon it: the relative luminance of
// the lighter plus 0.05 over that of the darker plus 0.05, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast a text needs against its background to be read comfortably.
inline constexpr double kReadableContrast = 4.5;

// The colour to draw a text declared in `wanted` on `background`: `wanted` itself when it reaches
// kReadableContrast there, else `fallback` (the palette's text colour for that background).
QColor readableColour(const QColor& wanted, const QColor& background, const QColor& fallback);

}  // namespace quillery::ui
