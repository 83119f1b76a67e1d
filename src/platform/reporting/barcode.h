// Barcodes for report controls: the bars and the human-readable digits of an EAN-13 (an ISBN-13,
// with its 2- or 5-digit add-on) or a Code 128 symbol, as rectangles in thousandths of an inch, so
// that a page records them as vectors. The symbol is encoded by libzint; the sizes are the
// standards': an EAN-13 at a magnification from 80% to 100% of its 0.33 mm module with bars of the
// standard's height for that magnification, a Code 128 with a module of 7.5 to 13 thousandths.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

namespace quillery::reporting {

enum class Symbology { Ean13, Code128 };

struct BarcodeDrawing {
    struct Label {
        QString text;
        QPointF baseline;  // where the text's baseline starts (left), relative to the symbol
        double size = 0;   // the text's height in thousandths of an inch (its pixel size)
    };
    std::vector<QRectF> bars;  // filled black, relative to the symbol's top left
    std::vector<Label> labels;
    double width = 0, height = 0;  // the whole symbol with its quiet zones and digits
    double module = 0;             // the module (X dimension) drawn
};

// The symbol for `value` at the largest size of the standard's range that fits `width` by `height`:
// for Ean13, the 13 digits of an EAN with a right check digit (an ISBN-13), optionally followed by "+" and
// the 2 or 5 digits of an add-on (left off when the symbol with it would not fit); for Code128, any text of
// up to 80 characters. Nothing when the value cannot be encoded or even the smallest size does not fit: a
// barcode that scanners cannot read is never drawn.
std::optional<BarcodeDrawing> layBarcode(Symbology symbology, std::string_view value, double width,
                                         double height);

}  // namespace quillery::reporting
