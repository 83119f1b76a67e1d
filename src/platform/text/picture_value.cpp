// Conversions of a picture value to the kinds of variable a field can be bound to.
#include "platform/text/picture_value.h"

#include <charconv>

namespace quillery::text {

std::string PictureValue::text() const {
    if (auto* s = std::get_if<std::string>(&m_v)) return *s;
    if (auto* w = std::get_if<int64_t>(&m_v)) return std::to_string(*w);
    // Decimal is the one alternative left here, so std::get cannot throw.
    return std::get<Decimal>(m_v).toString();
}

int64_t PictureValue::whole() const {
    if (auto* w = std::get_if<int64_t>(&m_v)) return *w;
    if (auto* d = std::get_if<Decimal>(&m_v)) {
        int64_t c = d->cents();
        // Division truncates toward zero, so the half added must follow the sign: -1250 becomes
        // -1300 / 100 = -13.
        return (c >= 0 ? c + 50 : c - 50) / 100;
    }
    std::string_view s = std::get<std::string>(m_v);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used, so "12a" gives 0, as do an empty text and a number too large
    // for int64.
    return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}

Decimal PictureValue::decimal() const {
    if (auto* d = std::get_if<Decimal>(&m_v)) return *d;
    if (auto* w = std::get_if<int64_t>(&m_v)) {
        // The range test guards both the multiplication and the unchecked dereference of fromCents
        // below.
        if (*w > Decimal::kMaxCents / 100 || *w < -Decimal::kMaxCents / 100) return Decimal();
        return *Decimal::fromCents(*w * 100);
    }
    Parsed<Decimal> p = Decimal::parse(std::get<std::string>(m_v));
    // A refused text needs no test of its own, since Parsed then holds a default Decimal.
    return p.value();
}

}  // namespace quillery::text
