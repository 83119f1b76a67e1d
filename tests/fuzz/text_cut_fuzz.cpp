// libFuzzer target for the code that cuts texts to a size: a field's text to its characters and
// bytes (the record's fixed fields, "sN" pictures of windows and reports) and a report's caption or
// field text to a width on the page. For any bytes and any size:
//   - a cut is a beginning of the text, never longer than its bound, and never ends inside a
//     character of valid UTF-8 text (valid text stays valid);
//   - as many characters are kept as the bound allows when the text has them;
//   - a field written and read back gives what the cut gives;
//   - a text cut to a width on the page fits it and ends at a whole word (or is empty); a number
//     is drawn narrower until it fits, never cut.
//
// Input: the bound in characters, two bytes of width (thousandths of an inch), one byte choosing the
// font's size and whether the text is a number, then the text.
#include <QTextBoundaryFinder>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/offscreen_app.h"
#include "platform/reporting/band_items.h"
#include "platform/text/fixed_string.h"
#include "platform/text/picture.h"
#include "platform/ui/binding.h"

using namespace quillery;

namespace {

// Whether `s` is well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool validUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

void checkCut(std::string_view whole, std::string_view cut, size_t maxBytes) {
    if (!whole.starts_with(cut) || cut.size() > maxBytes) __builtin_trap();
    if (validUtf8(whole) && !validUtf8(cut)) __builtin_trap();
}

void checkFieldCuts(std::string_view s, size_t chars) {
    const size_t bytes = chars * text::kCharBytes;
    const std::string_view first = text::firstChars(s, chars);
    checkCut(s, first, s.size());
    if (text::charCount(first) != std::min(chars, text::charCount(s))) __builtin_trap();
    checkCut(s, text::utf8Prefix(s, chars), chars);
    const std::string_view fitted = text::fitChars(s, chars, bytes);
    checkCut(s, fitted, bytes);
    if (text::charCount(fitted) > chars) __builtin_trap();
    if (validUtf8(s) && fitted != first) __builtin_trap();  // valid text meets the character bound first

    // A fixed field of `chars` characters keeps the cut, padded with blanks.
    std::vector<char> field(bytes + 1, '\x01');
    text::assignFixed(field.data(), chars, s);
    if (text::rtrim(std::string_view(field.data(), bytes)) != text::rtrim(fitted) || field[bytes] != '\x01')
        __builtin_trap();
    text::assignFixed(field.data(), chars, std::string_view());  // a view of nothing: all blanks
    if (!text::rtrim(std::string_view(field.data(), bytes)).empty()) __builtin_trap();

    if (chars == 0) return;
    const std::string picture = "s" + std::to_string(chars);
    const auto report = text::Picture::fromText(picture);
    if (!report || report->format(s) != text::rtrim(first)) __builtin_trap();
    const auto window = ui::makePicture(picture);
    const std::string shown = window->format(s);
    checkCut(s, shown, s.size());
    if (const auto typed = window->parse(s)) {
        checkCut(s, *typed, s.size());
        if (text::charCount(*typed) > chars) __builtin_trap();
    }
}

void checkWidthCut(const QString& t, double room, int pixels, bool number) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    const QFontMetricsF m(font);
    reporting::PageItem item{reporting::PageItem::Kind::Text,
                             QRectF(0, 0, m.horizontalAdvance(t), m.height()), t, 0, nullptr};
    item.number = number;
    reporting::fitText(item, m, room);
    if (item.box.width() > room + 0.01 && room >= 0) __builtin_trap();
    if (item.text.isEmpty()) return;
    if (m.horizontalAdvance(item.text) * item.squeeze > std::max(0.0, room) + 0.01) __builtin_trap();
    if (number) {
        if (item.text != t) __builtin_trap();
        return;
    }
    if (!t.startsWith(item.text)) __builtin_trap();
    if (item.text.size() < t.size()) {
        // Cut at a whole word: where a line may break, or right before a blank.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, t);
        qsizetype end = item.text.size();
        while (end < t.size() && t.at(end).isSpace()) ++end;
        breaks.setPosition(end);
        if (!breaks.isAtBoundary() && !t.at(item.text.size()).isSpace()) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const size_t chars = data[0];
    const double room = double(data[1] | (data[2] << 8)) - 1000;  // a little below 0 too
    const int pixels = 20 + (data[3] & 0x7F) * 2;                 // 1.4 to 19 points
    const bool number = data[3] & 0x80;
    const std::string_view s(reinterpret_cast<const char*>(data) + 4, size - 4);
    checkFieldCuts(s, chars);
    checkWidthCut(QString::fromUtf8(s.data(), qsizetype(s.size())), room, pixels, number);
    return 0;
}
