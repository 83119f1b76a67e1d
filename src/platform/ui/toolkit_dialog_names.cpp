// The toolkit's dialogs' controls by their object names, each with the widget whose caption names it.
#include "platform/ui/toolkit_dialog_names.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include "platform/ui/translation.h"

namespace quillery::ui {
namespace {

// A control and what names it: a widget beside it (same parent) whose caption it takes (a label
// beside it is also tied to it), or a text of the program's own where the toolkit has none.
// Controls the toolkit names well itself (the printer list, the paper size) are not listed.
struct ToolkitControl {
    const char* control;
    const char* caption;
    const char* ownName = nullptr;
};

constexpr ToolkitControl kToolkitControls[] = {
    // The file dialogs: the folder and the file type lists read as the folder and the filter.
    {"lookInCombo", "lookInLabel"},
    {"fileTypeCombo", "fileTypeLabel"},
    // The print dialog: both page numbers and the page set read as "Print range", the button
    // that picks the output file as "...".
    {"fileBrowser", nullptr, "Choose the output file"},
    {"from", "printRange"},
    {"to", "label_3"},
    {"pagesLineEdit", "pagesRadioButton"},
    {"pageSetCombo", "pageSetLabel"},
    // The printer's properties: both lists of the page layout read as "Page Layout".
    {"pagesPerSheetCombo", "label_2"},
    {"pagesPerSheetLayoutCombo", "label"},
};

// A caption as a name: without its shortcut's "&" and the colon after it.
QString asName(QString caption) {
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    return caption;
}

QString captionOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    return {};
}

// The widget named `caption` that shares the control's parent; null when there is none.
QWidget* besideOf(const QWidget* control, const char* caption) {
    const QWidget* parent = control->parentWidget();
    if (!parent || !caption) return nullptr;
    return parent->findChild<QWidget*>(QString::fromLatin1(caption), Qt::FindDirectChildrenOnly);
}

}  // namespace

void nameToolkitControls(QWidget* dialog) {
    for (const ToolkitControl& c : kToolkitControls) {
        for (QWidget* control : dialog->findChildren<QWidget*>(QString::fromLatin1(c.control))) {
            QWidget* beside = besideOf(control, c.caption);
            // A label tied to the control is what a reader says of it: on this desktop a combo
            // box's own name is the value it shows.
            if (auto* label = qobject_cast<QLabel*>(beside); label && !label->buddy())
                label->setBuddy(control);
            if (!control->accessibleName().isEmpty()) continue;
            const QString name = c.ownName ? translated(c.ownName)
                                 : beside  ? asName(captionOf(beside))
                                           : QString();
            if (!name.isEmpty()) control->setAccessibleName(name);
        }
    }
}

ToolkitDialogNames::ToolkitDialogNames() { QCoreApplication::instance()->installEventFilter(this); }

ToolkitDialogNames::~ToolkitDialogNames() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool ToolkitDialogNames::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QDialog*>(watched)) nameToolkitControls(dialog);
    return false;
}

}  // namespace quillery::ui
