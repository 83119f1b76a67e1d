// The fonts of one report, made once per distinct font declaration: Qt fonts sized in thousandths
// of an inch (the unit of page pictures) and their metrics for measuring texts.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <vector>

#include "platform/reporting/report_layout.h"

namespace quillery::reporting {

// The family a declared font name is set in: "Arial" in Liberation Sans (same widths), "MS Sans
// Serif" in the desktop's sans font; any other name as it is.
QString fontFamily(const char* name);

class ReportFonts {
  public:
    explicit ReportFonts(FontDecl defaultFont) : m_default(defaultFont) {}
    // Index of the font a control declared (null name = the report's default).
    int index(const FontDecl& font);
    const QFont& font(int i) const { return m_entries[size_t(i)].font; }
    const QFontMetricsF& metrics(int i) const { return m_entries[size_t(i)].metrics; }
    uint32_t colour(int i) const { return m_entries[size_t(i)].decl.colour; }

  private:
    struct Entry {
        FontDecl decl;
        QFont font;
        QFontMetricsF metrics;
    };
    FontDecl m_default;
    std::vector<Entry> m_entries;
};

}  // namespace quillery::reporting
