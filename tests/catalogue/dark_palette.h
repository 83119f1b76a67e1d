// A dark desktop theme as the theme tools make one, light grey on near-black, for the tests and the
// pictures of the window on it.
#pragma once

#include <QColor>
#include <QPalette>
#include <utility>

inline QPalette darkPalette() {
    QPalette p;
    const QColor window(0x20, 0x21, 0x24), text(0xE8, 0xEA, 0xED), base(0x2B, 0x2B, 0x2B),
        button(0x35, 0x35, 0x35);
    for (auto [role, colour] : {std::pair{QPalette::Window, window},
                                {QPalette::WindowText, text},
                                {QPalette::Base, base},
                                {QPalette::AlternateBase, button},
                                {QPalette::Text, text},
                                {QPalette::Button, button},
                                {QPalette::ButtonText, text},
                                {QPalette::Highlight, QColor(0x3D, 0x6F, 0xB4)},
                                {QPalette::HighlightedText, QColor(Qt::white)}})
        p.setColor(role, colour);
    return p;
}
