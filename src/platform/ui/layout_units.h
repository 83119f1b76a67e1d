// Layout units: dialog units of a font. Across, a unit is a quarter of the font's average character
// width; down, an eighth of its height. Conversions round to the nearest pixel or unit.
#pragma once

class QFont;

namespace quillery::ui {

class LayoutUnits {
  public:
    explicit LayoutUnits(const QFont& font);
    LayoutUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

    int toPixelsX(int units) const { return mulDiv(units, m_baseX, 4); }
    int toPixelsY(int units) const { return mulDiv(units, m_baseY, 8); }
    int toUnitsX(int pixels) const { return mulDiv(pixels, 4, m_baseX); }
    int toUnitsY(int pixels) const { return mulDiv(pixels, 8, m_baseY); }
    int baseX() const { return m_baseX; }
    int baseY() const { return m_baseY; }

  private:
    static int mulDiv(int a, int b, int c) {
        long long p = static_cast<long long>(a) * b;
        return static_cast<int>(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
    }
    int m_baseX;
    int m_baseY;
};

}  // namespace quillery::ui
