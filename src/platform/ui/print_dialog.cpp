// The print dialog, for the program and for the scripted user.
#include "platform/ui/print_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

#include "platform/ui/script.h"
#include "platform/ui/toolkit_dialog_names.h"

namespace quillery::ui {

// Puts Qt's own print dialog on a QPrinter and gives a scripted user a handle on the same widgets.
// printDialog prepares the dialog from the printer, then hands it to the current Script if there
// is one and to exec() otherwise, so a test meets the same limits and options as a person.
// PrintDialogUser looks widgets up by object name and buttons by caption; one that is missing
// raises ScriptError.
bool printDialog(QPrinter& printer, int minPage, int maxPage) {
    const bool range = printer.printRange() == QPrinter::PageRange;
    const ToolkitDialogNames names;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setMinMax(minPage, maxPage);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // A print range other than PageRange opens as all pages, since selection and current page are
    // switched off above.
    dialog.setPrintRange(range ? QAbstractPrintDialog::PageRange : QAbstractPrintDialog::AllPages);
    if (Script* script = Script::current()) return script->servePrintDialog(dialog);
    return dialog.exec() == QDialog::Accepted;
}

namespace {

// A widget of the dialog by the name Qt's own form gives it.
template <class W>
W& part(QPrintDialog& dialog, const char* name) {
    // Name and type must both fit: a widget of this name but another class gives null here too.
    W* w = dialog.findChild<W*>(QString::fromLatin1(name));
    if (!w) throw ScriptError(std::string("the print dialog has no ") + name);
    return *w;
}

void pressButton(QPrintDialog& dialog, const QString& text) {
    // Captions are compared whole, with the & of the shortcut, and hidden buttons are passed over.
    // A disabled match raises an error, because click() would do nothing on it and the step would
    // go on unaware.
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->text() == text && b->isVisible()) {
            if (!b->isEnabled())
                throw ScriptError("the print dialog's " + text.toStdString() + " is disabled");
            b->click();
            return;
        }
    throw ScriptError("the print dialog has no button " + text.toStdString());
}

}  // namespace

std::string PrintDialogUser::printerName() const {
    return part<QComboBox>(m_dialog, "printers").currentText().toStdString();
}
void PrintDialogUser::choosePrinter(const std::string& name) {
    auto& list = part<QComboBox>(m_dialog, "printers");
    const int i = list.findText(QString::fromStdString(name));
    if (i < 0) throw ScriptError("the print dialog lists no printer " + name);
    list.setCurrentIndex(i);
}

void PrintDialogUser::setOutputFile(const std::string& path) {
    part<QLineEdit>(m_dialog, "filename").setText(QString::fromStdString(path));
}

int PrintDialogUser::copies() const { return part<QSpinBox>(m_dialog, "copies").value(); }
void PrintDialogUser::setCopies(int copies) { part<QSpinBox>(m_dialog, "copies").setValue(copies); }
bool PrintDialogUser::allPages() const { return part<QRadioButton>(m_dialog, "printAll").isChecked(); }
int PrintDialogUser::fromPage() const { return part<QSpinBox>(m_dialog, "from").value(); }
int PrintDialogUser::toPage() const { return part<QSpinBox>(m_dialog, "to").value(); }

void PrintDialogUser::setPageRange(int from, int to) {
    // The range choice comes first, then its two pages. QSpinBox keeps each within its own limits:
    // where 1 to 9 is allowed, a `to` of 12 becomes 9 without an error.
    part<QRadioButton>(m_dialog, "printRange").click();
    part<QSpinBox>(m_dialog, "to").setValue(to);
    part<QSpinBox>(m_dialog, "from").setValue(from);
}

std::string PrintDialogUser::paper() const {
    return m_dialog.printer()->pageLayout().pageSize().name().toStdString();
}

void PrintDialogUser::print() { pressButton(m_dialog, QStringLiteral("&Print")); }
void PrintDialogUser::cancel() { pressButton(m_dialog, QStringLiteral("Cancel")); }

}  // namespace quillery::ui
