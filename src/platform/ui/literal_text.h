// Texts given to tabs, menus and buttons at run time (a category, a field caption, a search) are
// data, not declarations: an "&" in them is shown as it is, never taken as the mark of a shortcut
// key. Declared texts keep their "&" marks; only run-time texts pass through here.
#pragma once

#include <QString>

namespace quillery::ui {

// The text to give a widget that reads "&" as a shortcut mark, so that it shows `text` exactly.
inline QString literalText(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

// What such a widget shows for its text: a doubled "&" is one.
inline QString shownText(QString text) { return text.replace(QLatin1String("&&"), QLatin1String("&")); }

}  // namespace quillery::ui
