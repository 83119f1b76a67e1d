// The underlined letters of a menu's items: every item can be chosen from the keyboard with a
// letter of its own, also where its text was written without one or is made at run time (the
// report items named after the field captions).
#pragma once

#include <QStringList>

namespace quillery::ui {

// The item texts of one menu, as Qt reads them ("&" before the underlined letter, "&&" an "&", a
// tab before the key legend), with a letter marked in each that has none: a letter that no other
// item of the menu has, preferably the first of a word the other items do not share ("Print Sorted
// by Author - Short Report" gets its "A"), else any other letter or digit of its text. The letters
// the texts mark already stay as they are, even where two items mark the same one; an item whose
// letters are all taken, or an empty text, stays without.
QStringList withMenuLetters(const QStringList& texts);

}  // namespace quillery::ui
