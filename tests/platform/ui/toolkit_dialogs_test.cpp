// The toolkit's own dialogs as the program opens them: in the window's language when the toolkit
// has a translation for it, English without one, and every control named for a screen reader.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <functional>

#include "platform/ui/print_dialog.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/script.h"
#include "platform/ui/translation.h"
#include "support/accessible_controls.h"
#include "test_app.h"

using namespace quillery;
using quillery::testing::unnamedControls;

namespace {

// Runs `act` on the next modal dialog (other than `shown`) once it is up; `act` ends it.
void whenDialogShows(std::function<void(QDialog&)> act, const QDialog* shown = nullptr) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act, shown] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog != shown) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start(5);
}

QAbstractButton* childButton(QWidget& dialog, const char* name) {
    return dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// What a screen reader says a control is: its name, but for a combo box the label tied to it (its
// own name is the value it shows), as "role name".
void spokenControls(QAccessibleInterface* node, std::vector<std::string>& out) {
    if (!node || node->state().invisible) return;
    if (quillery::testing::interactiveRole(node->role())) {
        const auto labels = node->role() == QAccessible::ComboBox ? node->relations(QAccessible::Label)
                                                                  : decltype(node->relations()){};
        const QString said =
            labels.isEmpty() ? node->text(QAccessible::Name) : labels.front().first->text(QAccessible::Name);
        out.push_back(quillery::testing::roleAndName(node->role(), said.trimmed().toStdString()));
    }
    for (int i = 0; i < node->childCount(); ++i) spokenControls(node->child(i), out);
}

// What a screen reader finds in each of the toolkit's dialogs the program opens, as "role name";
// the print dialog with its options shown, and its printer's properties.
struct ToolkitDialogs {
    std::vector<std::string> box, open, save, print, properties;
    std::vector<std::string> unnamed;
    std::string printTitle;
};

void walk(QWidget& dialog, std::vector<std::string>& into, std::vector<std::string>& unnamed) {
    spokenControls(QAccessible::queryAccessibleInterface(&dialog), into);
    for (const std::string& u : unnamedControls(&dialog))
        unnamed.push_back(dialog.windowTitle().toStdString() + ": " + u);
}

ToolkitDialogs openEveryToolkitDialog() {
    ToolkitDialogs seen;
    ui::QtDialogs dialogs;
    whenDialogShows([&](QDialog& d) {
        walk(d, seen.box, seen.unnamed);
        d.reject();
    });
    (void)dialogs.message({"Keep the changes?", "Quillery", dialogs::Icon::Question,
                           dialogs::kYes | dialogs::kNo | dialogs::kCancel, dialogs::kYes});
    whenDialogShows([&](QDialog& d) {
        walk(d, seen.open, seen.unnamed);
        d.reject();
    });
    (void)dialogs.openFile({"Pick a Graphic File", "Gif|*.GIF|ALL|*.*", ""});
    whenDialogShows([&](QDialog& d) {
        walk(d, seen.save, seen.unnamed);
        d.reject();
    });
    (void)dialogs.saveFile({"Save Quillery File As", "Quillery|*.qly", ""});
    // The print dialog as the preview opens it, over the printer that writes a PDF file.
    ui::Script script;
    script.onPrintDialog([&](ui::PrintDialogUser& u) {
        QDialog& d = u.dialog();
        seen.printTitle = d.windowTitle().toStdString();
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
            if (b->text().contains(QLatin1String(">>"))) b->click();  // "Options >>"
        QCoreApplication::processEvents();
        walk(d, seen.print, seen.unnamed);
        whenDialogShows(
            [&](QDialog& properties) {
                walk(properties, seen.properties, seen.unnamed);
                properties.reject();
            },
            &d);
        if (QAbstractButton* b = childButton(d, "properties")) b->click();
        d.reject();
    });
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    (void)ui::printDialog(printer, 1, 3);
    return seen;
}

// The controls of `role` among `controls` ("46 Look in").
std::vector<std::string> ofRole(const std::vector<std::string>& controls, QAccessible::Role role) {
    std::vector<std::string> out;
    const std::string prefix = std::to_string(role) + " ";
    for (const std::string& c : controls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
    return out;
}

}  // namespace

TEST(ToolkitDialogs, SpeakTheWindowsLanguageWhenTheToolkitHasItElseEnglish) {
    testApp();
    struct Case {
        QLocale locale;
        std::vector<std::string> boxButtons;
        std::string openButton, printTitle;
    };
    const Case cases[] = {
        {QLocale::c(), {"Yes", "No", "Cancel"}, "Open", "Print"},
        {QLocale(QLocale::German, QLocale::Germany), {"Ja", "Nein", "Abbrechen"}, "Öffnen", "Drucken"},
        // No translation of the toolkit's for this language: English, and no error.
        {QLocale(QLocale::Icelandic, QLocale::Iceland), {"Yes", "No", "Cancel"}, "Open", "Print"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        ui::loadTranslations(c.locale);
        const ToolkitDialogs seen = openEveryToolkitDialog();
        EXPECT_EQ(ofRole(seen.box, QAccessible::PushButton), c.boxButtons);
        const std::vector<std::string> openButtons = ofRole(seen.open, QAccessible::PushButton);
        EXPECT_NE(std::find(openButtons.begin(), openButtons.end(), c.openButton), openButtons.end());
        EXPECT_EQ(seen.printTitle, c.printTitle);
    }
    ui::loadTranslations(QLocale::c());
}

// A screen reader tells each choice of the toolkit's dialogs by what it chooses, not by the value
// it shows; a name the toolkit's translation has reads in the window's language.
TEST(ToolkitDialogs, AScreenReaderNamesEveryControlByItsCaption) {
    testApp();
    ui::loadTranslations(QLocale::c());
    ToolkitDialogs seen = openEveryToolkitDialog();
    EXPECT_EQ(seen.unnamed, std::vector<std::string>{});
    EXPECT_EQ(ofRole(seen.open, QAccessible::ComboBox),
              (std::vector<std::string>{"Look in:", "Files of type:"}));
    EXPECT_EQ(ofRole(seen.save, QAccessible::ComboBox),
              (std::vector<std::string>{"Look in:", "Files of type:"}));
    EXPECT_EQ(ofRole(seen.print, QAccessible::ComboBox), (std::vector<std::string>{"Name:", "Page Set:"}));
    EXPECT_EQ(ofRole(seen.print, QAccessible::SpinBox),
              (std::vector<std::string>{"Pages from", "to", "Copies:"}));
    EXPECT_EQ(
        ofRole(seen.print, QAccessible::PushButton),
        (std::vector<std::string>{"Properties", "Choose the output file", "Print", "Cancel", "Options <<"}));
    EXPECT_EQ(
        ofRole(seen.properties, QAccessible::ComboBox),
        (std::vector<std::string>{"Page size:", "Millimeters (mm)", "Pages per sheet:", "Page order:"}));

    ui::loadTranslations(QLocale(QLocale::German, QLocale::Germany));
    seen = openEveryToolkitDialog();
    ui::loadTranslations(QLocale::c());
    EXPECT_EQ(seen.unnamed, std::vector<std::string>{});
    EXPECT_EQ(ofRole(seen.open, QAccessible::ComboBox),
              (std::vector<std::string>{"Suchen in:", "Dateien des Typs:"}));
    EXPECT_EQ(ofRole(seen.print, QAccessible::SpinBox),
              (std::vector<std::string>{"Seiten von", "bis", "Anzahl Exemplare:"}));
}
