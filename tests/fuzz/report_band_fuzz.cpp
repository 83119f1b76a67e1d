// libFuzzer target for the report engine's layout of bands from hostile field values: a book whose
// fields hold whatever bytes a collection file may hold (long texts without a blank, control
// characters, NULs, combining marks, right-to-left text, stray UTF-8, odd packed numbers, notes of
// many lines) and captions of any text are printed through the program's own layouts. Nothing may
// crash, hang or overflow, and every band laid out keeps its promises:
//   - a text value given a width is a beginning of the value that fits the width;
//   - a number given a width is drawn narrower until it fits;
//   - a text box loses nothing of its value but blanks;
//   - a band of natural height holds every item laid out in it.
// The whole report is then run over the books, its bands split across pages where they must.
//
// Input: one byte choosing the layout and how many books are printed, then the book's fields in
// the record's order and then the captions, each ended by a 0xFF byte; a field gets the bytes as
// they are (cut to its size, padded with blanks), as a damaged or foreign file may hold them.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "fuzz/offscreen_app.h"
#include "platform/reporting/band_items.h"
#include "platform/reporting/page_record.h"
#include "platform/reporting/report.h"
#include "reports/book_values.h"
#include "reports/custom_report_layout.h"
#include "reports/label_layouts.h"
#include "reports/listing_layouts.h"
#include "reports/short_report_layouts.h"

using namespace quillery;
using reporting::BandDecl;
using reporting::ControlDecl;
using reporting::ControlKind;
using reporting::kNatural;

namespace {

constexpr double kEps = 0.01;  // of a thousandth of an inch: rounding of the advances

const reporting::ReportLayout* const kLayouts[] = {
    &reports::kTitleListLayout,      &reports::kAllFieldsLayout,   &reports::kNotesListingLayout,
    &reports::kCustomReportLayout,   &reports::kAddressLabels5160, &reports::kBusinessCards5371,
    &reports::kDisketteLabels5196,   &reports::kNoteCards5315,     &reports::kReturnAddressLabels5167,
    &reports::kFileFolderLabels5066, &reports::kTitleShortLayout,  &reports::kAuthorShortLayout,
    &reports::kIsbnShortLayout,      &reports::kValueShortLayout,  &reports::kLentDateShortLayout,
    &reports::kDateGivenShortLayout,
};

template <size_t N>
std::span<char> bytesOf(text::FixedString<N>& f) {
    return {f.data(), f.kBytes};
}
std::span<char> bytesOf(text::PackedDecimal& d) { return {reinterpret_cast<char*>(&d), sizeof d}; }

std::vector<std::span<char>> fieldsOf(store::BookRecord& b) {
    return {bytesOf(b.title),     bytesOf(b.buyDate),  bytesOf(b.buyPrice),  bytesOf(b.givenTo),
            bytesOf(b.dateGiven), bytesOf(b.category), bytesOf(b.author),    bytesOf(b.review),
            bytesOf(b.location),  bytesOf(b.length),   bytesOf(b.edition),   bytesOf(b.value),
            bytesOf(b.isbn),      bytesOf(b.copyDate), bytesOf(b.printDate), bytesOf(b.custom1),
            bytesOf(b.publisher), bytesOf(b.custom2),  bytesOf(b.condition), bytesOf(b.rating),
            bytesOf(b.lentTo),    bytesOf(b.dateLent), bytesOf(b.authorKey), bytesOf(b.titleKey),
            bytesOf(b.contents),  bytesOf(b.cast)};
}

std::string_view nextText(std::string_view& rest) {
    const size_t end = rest.find('\xff');
    const std::string_view t = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return t;
}

QString withoutBlanks(const QString& s) {
    QString out;
    for (QChar c : s)
        if (!c.isSpace()) out += c;
    return out;
}

bool finite(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

// The value a field control shows, before it is fitted to its width.
QString shownValue(const ControlDecl& d, const reporting::ValueSource& values) {
    const int handle = values.find(d.variable);
    if (handle < 0) return {};
    const text::PictureValue v = values.value(handle);
    if (d.kind != ControlKind::Field) return QString::fromStdString(v.text());
    const auto picture = text::Picture::fromText(d.picture);
    std::string shown = picture ? picture->format(v) : v.text();
    if (d.text) shown += d.text;
    return QString::fromStdString(shown);
}

// The promises of one control laid out alone.
void checkControl(const ControlDecl& d, reporting::ReportFonts& fonts, const reporting::ValueSource& values,
                  int areaWidth) {
    const BandDecl alone{1, {0, 0, kNatural, kNatural}, std::span<const ControlDecl>(&d, 1)};
    const reporting::CompiledBand band(alone, fonts, values, {}, areaWidth);
    const reporting::LaidBand laid = band.layOut(fonts, 1);
    const QFontMetricsF& m = fonts.metrics(fonts.index(d.font));
    for (const reporting::PageItem& it : laid.items)
        if (!finite(it.box)) __builtin_trap();
    if (d.kind == ControlKind::TextBox) {
        QString lines;
        for (const reporting::PageItem& it : laid.items) lines += it.text;
        if (withoutBlanks(lines) != withoutBlanks(shownValue(d, values))) __builtin_trap();
        return;
    }
    if (d.kind != ControlKind::Field || d.box.width == kNatural || !d.variable) return;
    if (laid.items.size() > 1) __builtin_trap();
    if (laid.items.empty()) return;
    const reporting::PageItem& it = laid.items.front();
    if (m.horizontalAdvance(it.text) * it.squeeze > d.box.width + kEps) __builtin_trap();
    if (!it.number && !shownValue(d, values).startsWith(it.text)) __builtin_trap();
}

void checkBand(const BandDecl& decl, reporting::ReportFonts& fonts, const reporting::ValueSource& values,
               int areaWidth) {
    for (const ControlDecl& c : decl.controls) checkControl(c, fonts, values, areaWidth);
    const reporting::CompiledBand band(decl, fonts, values, {}, areaWidth);
    for (const reporting::LaidBand& laid : {band.layOut(fonts, 1), band.layOutContinued(fonts, 2)}) {
        if (laid.height < 0) __builtin_trap();
        if (decl.box.height == kNatural)
            for (const reporting::PageItem& it : laid.items)
                if (it.box.bottom() > laid.height + 1) __builtin_trap();
        // Recording the items must take any of their texts, into a page that reads back whole.
        reporting::PageResources resources;
        reporting::PageRecorder page(resources);
        reporting::drawItems(page, fonts, laid.items, QPointF(0, 0));
        if (!reporting::checkPage(page.take(), resources).empty()) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const reporting::ReportLayout& layout = *kLayouts[data[0] % std::size(kLayouts)];
    const int books = 1 + (data[0] / std::size(kLayouts)) % 3;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    store::BookRecord book;
    for (std::span<char> field : fieldsOf(book)) {
        const std::string_view t = nextText(rest);
        if (!t.empty()) std::memcpy(field.data(), t.data(), std::min(t.size(), field.size()));
    }
    reports::Captions captions;
    for (std::string& caption : captions) caption = std::string(nextText(rest));
    const reports::BookValues values(book, captions);

    reporting::ReportFonts fonts(layout.defaultFont);
    const int areaWidth = layout.detailArea.width;
    for (const BandDecl& band : layout.details) checkBand(band, fonts, values, areaWidth);
    if (layout.header) checkBand(*layout.header, fonts, values, areaWidth);
    if (layout.footer) checkBand(*layout.footer, fonts, values, areaWidth);

    // The whole report, bands split over pages where they do not fit one.
    reporting::Report report(layout, values);
    for (int i = 0; i < books; ++i)
        for (const BandDecl& band : layout.details)
            if (!report.print(band.number).ok) __builtin_trap();
    if (!report.end().ok || report.pages().count() < 1) __builtin_trap();
    return 0;
}
