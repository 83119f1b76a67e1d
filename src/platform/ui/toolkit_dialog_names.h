// Names for a screen reader on the controls of the toolkit's own dialogs (the file dialogs, the
// print dialog and its printer's properties) that the toolkit names only by the value they show
// (the folder, the printer, the paper) or by a neighbour's caption ("Print range" on both page
// numbers). Each such control takes the caption of the label beside it, as the toolkit's
// translation has it, so it reads in the window's language.
#pragma once

#include <QObject>

class QWidget;

namespace quillery::ui {

// Names the known controls of `dialog` and of the dialogs inside it that have no accessible name
// of their own. A control the dialog does not have (another toolkit version) is passed over.
void nameToolkitControls(QWidget* dialog);

// While it lives, every dialog that shows (the one the program opens, and a dialog that one opens
// in turn, such as the printer's properties) has its controls named by nameToolkitControls().
class ToolkitDialogNames : public QObject {
  public:
    ToolkitDialogNames();
    ~ToolkitDialogNames() override;
    ToolkitDialogNames(const ToolkitDialogNames&) = delete;
    ToolkitDialogNames& operator=(const ToolkitDialogNames&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quillery::ui
