// Book fields and captions for the report controls.
#include "reports/book_values.h"

#include <cctype>
#include <charconv>

#include "isbn/isbn.h"
#include "platform/text/fixed_string.h"

namespace quillery::reports {

namespace {

// Supplies report controls with their values in two steps: find turns a name into a handle, and
// value reads what that handle stands for from the book or the captions. Handles fall into
// separate ranges, with book fields by their index from 0, captions just above 1000 and the
// barcode at 2000, so field indexes must stay below the captions.
constexpr int kCaptionHandle = 1000;  // handles 1001 .. 1018 are the captions
constexpr int kEanHandle = 2000;      // the book's ISBN as the digits of its EAN-13 barcode

// Only s is upper-cased, so the prefix must be given in capitals.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

int BookValues::find(std::string_view name) const {
    if (startsWithNoCase(name, "FIELD")) {
        int n = 0;
        auto r = std::from_chars(name.data() + 5, name.data() + name.size(), n);
        // The whole rest of the name must be a number from 1 to 18: "FIELD7" gives 1007, while
        // "FIELD7X" and "FIELD19" give -1.
        if (r.ec == std::errc() && r.ptr == name.data() + name.size() && n >= 1 && n <= 18)
            return kCaptionHandle + n;
        return -1;
    }
    // The length test turns the prefix match into a match of the whole name.
    if (startsWithNoCase(name, kIsbnBarcode) && name.size() == std::string_view(kIsbnBarcode).size())
        return kEanHandle;
    // The prefix is optional: "MOV:TITLE" and "TITLE" find the same field.
    if (startsWithNoCase(name, "MOV:")) name.remove_prefix(4);
    return store::bookFileDecl().fieldIndex(name);
}

text::PictureValue BookValues::value(int handle) const {
    if (handle == kEanHandle) {
        // An ISBN with a wrong check digit, or none, gets no barcode: a scan would read another book.
        const isbn::Reading r = isbn::read(m_book.isbn.trimmed());
        if (!r.checkDigitRight()) return std::string();
        const std::string ean = r.form == isbn::Form::Isbn10 ? *isbn::to13(r.number) : r.number;
        return r.addOn.empty() ? ean : ean + "+" + r.addOn;
    }
    // The barcode's handle is also above 1000, so it has to be dealt with before this test. Handle
    // 1007 reads m_captions[6].
    if (handle > kCaptionHandle)
        return std::string(text::rtrim(m_captions[size_t(handle - kCaptionHandle - 1)]));
    // What remains is taken as a field index without a check, so callers must not pass the -1 of a
    // failed find.
    const auto& f = store::bookFileDecl().fields[size_t(handle)];
    const char* p = m_book.image() + f.offset;
    switch (f.type) {
        case records::FieldType::String:
            return std::string(text::rtrim(std::string_view(p, size_t(f.width))));
        case records::FieldType::Decimal:
            return text::Decimal::fromPacked(*reinterpret_cast<const text::PackedDecimal*>(p));
        case records::FieldType::Long:
            return int64_t{reinterpret_cast<const text::LeInt32*>(p)->get()};
        case records::FieldType::Byte:
            return int64_t{static_cast<unsigned char>(*p)};
    }
    return {};
}

}  // namespace quillery::reports
