// Where each stock has room for a barcode, and the label layouts made with one.
#include "reports/barcode_labels.h"

#include <cctype>

#include "reports/book_values.h"
#include "store/book_record.h"

namespace quillery::reports {

namespace {

using reporting::Box;

// The barcode's room in the label band of each stock that has one (thousandths of an inch). The
// declared label cells and the stock's labels drift apart across a sheet (5160: cells 2802 apart, labels
// 2781); each room lies inside the label in every column and row. An EAN-13 at 80% takes 1174 by 805.
struct Room {
    const char* sheet;
    Box box;
};
constexpr Room kRooms[] = {
    {"labels-5160", {1390, 60, 1190, 880}},    // right of the text, which ends at 1360
    {"labels-5371", {1900, 960, 1550, 960}},   // lower right; the location line ends before it
    {"labels-5196", {125, 60, 2330, 820}},     // above the title
    {"labels-5315", {302, 1300, 4000, 1400}},  // under the text
};

const Box* roomOf(const std::string& sheet) {
    for (const Room& r : kRooms)
        if (sheet == r.sheet) return &r.box;
    return nullptr;
}

bool overlaps(const Box& a, const Box& b) {
    const int aw = a.width == reporting::kNatural ? 0 : a.width,
              ah = a.height == reporting::kNatural ? 0 : a.height;
    return a.x < b.x + b.width && b.x < a.x + aw && a.y < b.y + b.height && b.y < a.y + ah;
}

}  // namespace

std::unique_ptr<BarcodeSheet> BarcodeSheet::make(const ReportDefinition& sheet, std::string_view field,
                                                 std::string& why) {
    why.clear();
    if (!sheet.labels || !sheet.layout || sheet.layout->details.size() != 1) {
        why = sheet.name + " is not a label sheet: barcodes print on labels only";
        return nullptr;
    }
    const Box* room = roomOf(sheet.name);
    if (!room) {
        why = "The labels of " + sheet.name + " are too small for a barcode at the standard's size";
        return nullptr;
    }
    std::string name(field);
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    const records::FileDecl& decl = store::bookFileDecl();
    const int index = decl.fieldIndex(name);
    if (name != "ISBN" && (index < 0 || decl.fields[size_t(index)].type != records::FieldType::String)) {
        why = "The book has no text field called " + std::string(field);
        return nullptr;
    }
    std::unique_ptr<BarcodeSheet> s(new BarcodeSheet());
    s->m_variable = name == "ISBN" ? std::string(kIsbnBarcode) : "MOV:" + name;
    const reporting::BandDecl& band = sheet.layout->details[0];
    for (reporting::ControlDecl c : band.controls) {
        // Text that would run into the barcode ends before it.
        if (overlaps(c.box, *room) && c.box.x < room->x) c.box.width = room->x - 30 - c.box.x;
        s->m_controls.push_back(c);
    }
    s->m_controls.push_back(
        reporting::barcode(s->m_variable.c_str(), name == "ISBN" ? "ean13" : "code128", *room));
    s->m_band = {band.number, band.box, s->m_controls};
    s->m_layout = *sheet.layout;
    s->m_layout.details = std::span<const reporting::BandDecl>(&s->m_band, 1);
    s->m_definition = sheet;
    s->m_definition.layout = &s->m_layout;
    return s;
}

}  // namespace quillery::reports
