// The program's texts in the user's language. Windows, menus and messages are declared in English;
// each text is looked up in the translation of the user's locale at the point it is shown (one
// context, "Quillery", keyed by the English text), so that without a translation, or for a text it
// lacks, the English shows unchanged. What the program reads back (window titles for the scripted
// user, stored values) stays English.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/wording.h"

namespace quillery::ui {

inline constexpr const char* kTranslationContext = "Quillery";

// Loads the translation of `locale` (the program's own, quillery_de.qm, ..., and Qt's for its
// standard dialogs) from the build's or the installation's translations folder beside the
// program. English needs none. True when the program's own was found.
bool loadTranslations(const QLocale& locale = QLocale());

// A declared text (a caption, a title, a tool tip, a menu item) as the user's language has it.
QString translated(std::string_view text);
// A message's text: "|" starts a new line; a text without a translation of its own is
// translated line by line.
QString translatedMessage(std::string_view text);
// A message made of a form and values (dialogs::fillForm): the form as the user's language has it,
// then the values put in, as they are.
QString translatedForm(std::string_view form, const std::vector<std::string>& values);

// A form that tells a count, keyed by its English form for many ("%n lines hold ..."): the user's
// language's form for `count`, %n filled with it; empty when the translation has none.
QString translatedCount(std::string_view many, int64_t count);

// The program's forms in the user's language, the values as they are; a count without a
// translation of its own is said as the English says it.
const dialogs::Wording& userWording();

}  // namespace quillery::ui
