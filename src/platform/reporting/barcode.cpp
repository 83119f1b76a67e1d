// Barcode symbols from libzint's vector output, scaled to the standards' module sizes.
#include "platform/reporting/barcode.h"

#include <zint.h>

#include <algorithm>
#include <memory>
#include <string>

namespace quillery::reporting {

namespace {

constexpr double kMilsPerMm = 1000.0 / 25.4;
constexpr double kEanModule = 0.33 * kMilsPerMm;  // the EAN-13 module at 100%
constexpr double kEanMinMagnification = 0.80, kEanMaxMagnification = 1.00;
constexpr float kEanBarModules = 69.24f;  // 22.85 mm of bars at 100%
constexpr double kCode128MinModule = 7.5, kCode128MaxModule = 13.0;
constexpr float kCode128BarModules = 50.0f;

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

// The symbol in zint's vector units: with a scale of 0.5 one unit is one module.
Symbol encode(Symbology symbology, const std::string& data) {
    Symbol s(ZBarcode_Create());
    if (!s) return nullptr;
    s->symbology = symbology == Symbology::Ean13 ? BARCODE_EANX_CHK : BARCODE_CODE128;
    s->scale = 0.5f;
    s->output_options = BARCODE_QUIET_ZONES;
    s->height = symbology == Symbology::Ean13 ? kEanBarModules : kCode128BarModules;
    s->show_hrt = 1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (ZBarcode_Encode(s.get(), bytes, int(data.size())) >= ZINT_ERROR) return nullptr;
    if (ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector) return nullptr;
    return s;
}

BarcodeDrawing draw(const zint_symbol& s, double module) {
    BarcodeDrawing d;
    d.module = module;
    d.width = s.vector->width * module;
    d.height = s.vector->height * module;
    for (const zint_vector_rect* r = s.vector->rectangles; r; r = r->next)
        d.bars.emplace_back(r->x * module, r->y * module, r->width * module, r->height * module);
    for (const zint_vector_string* t = s.vector->strings; t; t = t->next) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length);
        // zint places a text by its centre (halign 0), left (1) or right (2) edge at x.
        const double x = t->halign == 1 ? t->x : t->halign == 2 ? t->x - t->width : t->x - t->width / 2;
        d.labels.push_back({text, QPointF(x * module, t->y * module), t->fsize * module});
    }
    return d;
}

bool digitsOnly(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool validEan(std::string_view value) {
    const size_t plus = value.find('+');
    const std::string_view main = value.substr(0, plus);
    if (main.size() != 13 || !digitsOnly(main)) return false;
    if (plus == std::string_view::npos) return true;
    const std::string_view addOn = value.substr(plus + 1);
    return (addOn.size() == 2 || addOn.size() == 5) && digitsOnly(addOn);
}

}  // namespace

std::optional<BarcodeDrawing> layBarcode(Symbology symbology, std::string_view value, double width,
                                         double height) {
    if (value.empty()) return std::nullopt;
    if (symbology == Symbology::Ean13) {
        if (!validEan(value)) return std::nullopt;
        // With the add-on when it fits, else the ISBN alone: the add-on is not part of the number.
        std::string data(value);
        for (int attempt = 0; attempt < 2; ++attempt) {
            Symbol s = encode(symbology, data);
            if (!s) return std::nullopt;
            const double fit = std::min({width / (s->vector->width * kEanModule),
                                         height / (s->vector->height * kEanModule), kEanMaxMagnification});
            if (fit >= kEanMinMagnification) return draw(*s, fit * kEanModule);
            const size_t plus = data.find('+');
            if (plus == std::string::npos) return std::nullopt;
            data.resize(plus);
        }
        return std::nullopt;
    }
    if (value.size() > 80) return std::nullopt;
    Symbol s = encode(symbology, std::string(value));
    if (!s) return std::nullopt;
    const double module = std::min({width / s->vector->width, kCode128MaxModule});
    if (module < kCode128MinModule) return std::nullopt;
    // The bars take whatever height the box leaves beside the digits, at least the zint default.
    const double fitHeight = height / module;
    if (fitHeight < s->vector->height) return std::nullopt;
    return draw(*s, module);
}

}  // namespace quillery::reporting
