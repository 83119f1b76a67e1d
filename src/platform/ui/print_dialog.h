// The desktop's print dialog (Qt's QPrintDialog) over a printer, and the same dialog as a test's
// scripted user handles it: through its own widgets, as a person would.
#pragma once

#include <string>

class QPrinter;
class QPrintDialog;

namespace quillery::ui {

// Shows the print dialog for `printer`, modal: printer, copies, page range (the printer's range,
// within minPage .. maxPage) and, through its properties, paper. True when the user pressed Print:
// `printer` then holds the choices; false after Cancel or the close box (the printer is as it was).
// Under a test's Script the real dialog is shown and its next print-dialog step acts on it
// (ScriptError when there is none, or when the step leaves the dialog open).
bool printDialog(QPrinter& printer, int minPage, int maxPage);

// The print dialog as the scripted user sees it. Setters act on the dialog's widgets, so the
// dialog itself hands the choices to the printer when Print is pressed.
class PrintDialogUser {
  public:
    explicit PrintDialogUser(QPrintDialog& dialog) : m_dialog(dialog) {}

    std::string printerName() const;  // the printer chosen in the list
    // Chooses a printer of the list by its name ("Print to File (PDF)" prints into `outputFile`).
    void choosePrinter(const std::string& name);
    void setOutputFile(const std::string& path);
    int copies() const;
    void setCopies(int copies);
    bool allPages() const;  // "Print all" chosen, not a range
    int fromPage() const;
    int toPage() const;
    void setPageRange(int from, int to);  // "Pages from" from "to" to
    std::string paper() const;            // the printer's paper by name ("A4", "Letter")
    void print();                         // presses Print
    void cancel();                        // presses Cancel
    QPrintDialog& dialog() { return m_dialog; }

  private:
    QPrintDialog& m_dialog;
};

}  // namespace quillery::ui
