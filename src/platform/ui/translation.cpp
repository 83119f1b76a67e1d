// Loading and looking up the translations.
#include "platform/ui/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include "platform/dialogs/dialog_service.h"
#include "platform/files/system_error_text.h"

namespace quillery::ui {

namespace {

// The folders a translation may lie in: the build's (build/translations beside build/src/app) and
// the installation's (share/quillery/translations beside bin/).
QStringList translationFolders() {
    // Paths are relative to the executable's folder, not the working directory, so starting the
    // program from elsewhere finds the same files. The build's folder comes first and wins when
    // both hold a translation.
    const QDir app(QCoreApplication::applicationDirPath());
    return {app.absoluteFilePath(QStringLiteral("../../translations")),
            app.absoluteFilePath(QStringLiteral("../share/quillery/translations"))};
}

// The locale of the translation loaded ("de_DE"), whose language the system's error texts take
// too; empty for English.
std::string& translationLocale() {
    // Written by loadTranslations() and read by UserWording::systemError().
    static std::string name;
    return name;
}

// Qt hands back the source text when no installed translator has an entry; translatedMessage()
// detects a missing translation by that equality.
QString lookUp(const QByteArray& utf8) {
    return QCoreApplication::translate(kTranslationContext, utf8.constData());
}

}  // namespace

bool loadTranslations(const QLocale& locale) {
    static QTranslator* own = nullptr;
    static QTranslator* toolkit = nullptr;
    // May be called again to change language: the previous translators are taken out before
    // anything else. The loop variable is a copy, so the two statics still hold the deleted
    // addresses until they are reset below.
    for (QTranslator* t : {own, toolkit}) {
        if (t) QCoreApplication::removeTranslator(t);
        delete t;
    }
    own = toolkit = nullptr;
    translationLocale().clear();
    // Leaving here, after the removal, is what brings the English texts back when switching from
    // another language.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return false;
    // Set before the search, so system error texts follow the locale even when no translation file
    // is found.
    translationLocale() = locale.name().toStdString();
    auto* ours = new QTranslator;
    bool found = false;
    for (const QString& folder : translationFolders()) {
        if (ours->load(locale, QStringLiteral("quillery"), QStringLiteral("_"), folder)) {
            found = true;
            break;
        }
    }
    if (found) {
        QCoreApplication::installTranslator(ours);
        own = ours;
    } else {
        delete ours;
    }
    // The buttons and labels of the toolkit's own dialogs (file dialog, message box buttons).
    auto* qt = new QTranslator;
    // Loaded independently of the program's own file: standard dialogs can be translated while the
    // result is still false.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        toolkit = qt;
    } else {
        delete qt;
    }
    return found;
}

QString translated(std::string_view text) {
    if (text.empty()) return {};
    return lookUp(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

// The form is translated before the values go in, so a "|" inside a value is not turned into a
// line break by translatedMessage().
QString translatedForm(std::string_view form, const std::vector<std::string>& values) {
    return QString::fromStdString(dialogs::fillForm(translatedMessage(form).toStdString(), values));
}

QString translatedCount(std::string_view many, int64_t count) {
    const QByteArray utf8(many.data(), static_cast<qsizetype>(many.size()));
    const int n = static_cast<int>(count);
    // The number both selects the plural form and replaces %n. With "%n lines" and 3, an
    // untranslated "3 lines" equals the filled English form and yields an empty result.
    const QString shown = QCoreApplication::translate(kTranslationContext, utf8.constData(), nullptr, n);
    // Without a translation the English form comes back, %n filled.
    if (shown == QString::fromUtf8(utf8).replace(QStringLiteral("%n"), QString::number(n))) return {};
    return shown;
}

namespace {

class UserWording : public dialogs::Wording {
  public:
    std::string say(const char* form, const std::vector<std::string>& values) const override {
        return translatedForm(form, values).toStdString();
    }
    std::string count(const char* one, const char* many, int64_t count,
                      const std::vector<std::string>& values) const override {
        const QString shown = translatedCount(many, count);
        // Only the English fallback needs `one`; translations are keyed by `many` alone.
        if (shown.isEmpty()) return dialogs::english().count(one, many, count, values);
        return dialogs::fillForm(shown.toStdString(), values);
    }
    std::string number(int64_t n) const override {
        return QLocale().toString(static_cast<qlonglong>(n)).toStdString();
    }
    std::string systemError(int err) const override {
        return files::systemErrorText(err, translationLocale());
    }
};

}  // namespace

// The object holds no language itself, so a reference kept by a caller follows a later
// loadTranslations().
const dialogs::Wording& userWording() {
    static const UserWording words;
    return words;
}

QString translatedMessage(std::string_view text) {
    const QByteArray utf8(text.data(), static_cast<qsizetype>(text.size()));
    QString whole = lookUp(utf8);
    // A translation of the whole text wins. Otherwise "A|B" is looked up as "A" and "B", and a
    // line lacking a translation stays English beside translated ones.
    if (whole != QString::fromUtf8(utf8)) return whole.replace(QLatin1Char('|'), QLatin1Char('\n'));
    QStringList lines;
    for (const QByteArray& line : utf8.split('|')) lines << lookUp(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace quillery::ui
