// Contrast by relative luminance, and the choice of a readable text colour.
#include "platform/ui/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace quillery::ui {

namespace {

// One sRGB channel, 0 to 1, as linear light.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableColour(const QColor& wanted, const QColor& background, const QColor& fallback) {
    return contrastRatio(wanted, background) >= kReadableContrast ? wanted : fallback;
}

}  // namespace quillery::ui
