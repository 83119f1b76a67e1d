// Report fonts in the units of page pictures.
#include "platform/reporting/report_fonts.h"

#include <cstring>

namespace quillery::reporting {

// Turns font declarations into Qt fonts, one entry for each distinct declaration. index() fills
// gaps from the report's default, looks for an equal entry and appends one if there is none.
// Entries are not removed, so an index stays good, and the font, metrics and colour lookups take
// only numbers that index() gave.
QString fontFamily(const char* name) {
    if (!name || std::strcmp(name, "Arial") == 0) return QStringLiteral("Liberation Sans");
    if (std::strcmp(name, "MS Sans Serif") == 0) return QStringLiteral("Sans Serif");
    return QString::fromUtf8(name);
}

int ReportFonts::index(const FontDecl& asked) {
    FontDecl f = asked;
    if (!f.name) {
        f.name = m_default.name;
        // A size without a name keeps its own style and colour and borrows only the family.
        if (f.points == 0) {
            f.points = m_default.points;
            f.style = m_default.style;
            f.colour = m_default.colour;
        }
    }
    if (f.points <= 0) f.points = 10;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const FontDecl& e = m_entries[i].decl;
        // Families are compared after mapping, so "Arial" and "Liberation Sans" share an entry.
        if (e.points == f.points && e.style == f.style && e.colour == f.colour &&
            fontFamily(e.name) == fontFamily(f.name))
            return int(i);
    }
    QFont q(fontFamily(f.name));
    // Points are 1/72 inch and a pixel here is 1/1000: 10 points give 138, cut down from 138.9.
    q.setPixelSize(f.points * 1000 / 72);
    q.setBold(f.style & kBold);
    q.setItalic(f.style & kItalic);
    q.setHintingPreference(QFont::PreferNoHinting);  // widths as designed, not snapped to a screen
    q.setKerning(false);
    m_entries.push_back({f, q, QFontMetricsF(q)});
    return int(m_entries.size() - 1);
}

}  // namespace quillery::reporting
