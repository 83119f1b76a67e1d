// Average character width the way dialog units have always measured it: the width of the 52 Latin
// letters, halved and rounded, over 26.
#include "platform/ui/layout_units.h"

#include <QFontMetrics>

namespace quillery::ui {

LayoutUnits::LayoutUnits(const QFont& font) {
    QFontMetrics fm(font);
    int letters =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = std::max(1, (letters / 26 + 1) / 2);
    m_baseY = std::max(1, fm.height());
}

}  // namespace quillery::ui
