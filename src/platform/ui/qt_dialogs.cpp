// Message boxes, file dialogs, beep and browser for the real program.
#include "platform/ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <cstdlib>

#include "platform/ui/toolkit_dialog_names.h"
#include "platform/ui/translation.h"

namespace quillery::ui {

using namespace quillery::dialogs;

// Serves message boxes, file choices, the beep, web addresses and the program's exit through Qt.
// Texts are translated on the way to the screen, and filters written as "description|patterns"
// pairs are turned into Qt's form. openFile and saveFile share runFileDialog, which gives back a
// path or nullopt. message() maps the request's button bits to Qt's buttons through kButtons and
// the clicked one back again, so callers deal in their own bits. Each dialog is built for one
// call, with the active window as its parent.
QString toMessageText(const std::string& text) { return translatedMessage(text); }

QString shownText(const MessageRequest& r) {
    return r.form.empty() ? toMessageText(r.text) : translatedForm(r.form, r.values);
}

QString toQtFilter(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList out;
    // Takes the parts two at a time; a description left over at the end is ignored.
    // "Gif|*.gif|ALL" has three parts, so i = 0 runs and i = 2 stops the loop. An empty filter has
    // one part and gives an empty result.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = translated(parts[i].trimmed().toStdString());
        QStringList patterns;
        for (const QString& p :
             parts[i + 1].split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts)) {
            // "*.Gif" yields "*.Gif", "*.gif" and "*.GIF"; "*.*" has no letters to change, so the
            // check for duplicates keeps it once.
            for (const QString& v : {p, p.toLower(), p.toUpper()})
                if (!patterns.contains(v)) patterns << v;
        }
        if (patterns.isEmpty()) continue;
        // Parentheses in a description would be read as the pattern list.
        description.replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']'));
        out << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QString defaultSuffix(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    if (parts.size() < 2) return {};
    QStringList patterns = parts[1].split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
    if (patterns.isEmpty()) return {};
    // Accepts a star, a dot and one plain extension, nothing else: "*.*" and "*.tar.gz" do not
    // match and give no suffix.
    static const QRegularExpression plain(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    QRegularExpressionMatch m = plain.match(patterns.front());
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

namespace {

struct ButtonMap {
    unsigned ours;
    QMessageBox::StandardButton qt;
};
// The order counts: when a request names no usable default, message() takes the first of its
// buttons in this table.
constexpr ButtonMap kButtons[] = {
    {kOk, QMessageBox::Ok},         {kYes, QMessageBox::Yes},     {kNo, QMessageBox::No},
    {kAbort, QMessageBox::Abort},   {kRetry, QMessageBox::Retry}, {kIgnore, QMessageBox::Ignore},
    {kCancel, QMessageBox::Cancel},
};

QWidget* activeParent() { return QApplication::activeWindow(); }

std::optional<std::string> runFileDialog(const FileRequest& r, bool save) {
    const ToolkitDialogNames names;
    QFileDialog dialog(activeParent(), translated(r.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString filter = toQtFilter(r.filter);
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    // A name typed without an extension gets the collection's, or the Open dialog's filter hides it.
    if (save) dialog.setDefaultSuffix(defaultSuffix(r.filter));
    // A whole path in `initial` opens its own folder; a bare name, or none, the folder asked for.
    if (!r.folder.empty()) dialog.setDirectory(QString::fromStdString(r.folder));
    if (!r.initial.empty()) dialog.selectFile(QString::fromStdString(r.initial));
    // Replacing an existing file is confirmed by the user; that is QFileDialog's default in save mode.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

unsigned QtDialogs::message(const MessageRequest& r) {
    QMessageBox box(activeParent());
    // Without this Qt guesses the format, and a text that looks like HTML would be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(shownText(r));
    box.setWindowTitle(translated(r.caption));
    switch (r.icon) {
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Hand:
            box.setIcon(QMessageBox::Critical);
            break;
    }
    unsigned buttons = r.buttons ? r.buttons : kOk;
    QMessageBox::StandardButtons qtButtons;
    for (const ButtonMap& b : kButtons)
        if (buttons & b.ours) qtButtons |= b.qt;
    box.setStandardButtons(qtButtons);
    unsigned def = (r.defaultButton & buttons) ? r.defaultButton : 0;
    // With Yes and No asked for and Cancel as default, def starts at 0; the pass skips Ok, sets
    // def to kYes and makes that button the default in the same turn. A valid default such as kNo
    // waits for its own row.
    for (const ButtonMap& b : kButtons) {
        if (def == 0 && (buttons & b.ours)) def = b.ours;  // no valid default: the first button
        if (b.ours == def) {
            box.setDefaultButton(b.qt);
            box.setEscapeButton(b.qt);  // closing the box answers the default button
        }
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // A box that ends with no button clicked still needs an answer, and def is it.
    if (!clicked) return def;
    QMessageBox::StandardButton sb = box.standardButton(clicked);
    for (const ButtonMap& b : kButtons)
        if (b.qt == sb) return b.ours;
    return def;
}

std::optional<std::string> QtDialogs::openFile(const FileRequest& r) { return runFileDialog(r, false); }
std::optional<std::string> QtDialogs::saveFile(const FileRequest& r) { return runFileDialog(r, true); }

void QtDialogs::beep() { QApplication::beep(); }

void QtDialogs::openUrl(const std::string& url) {
    QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    // Only web and mail addresses: an address from a settings file must not run a local file.
    QString scheme = u.scheme().toLower();
    // Other addresses are dropped without a message, among them a file address and one with no
    // scheme, such as a bare host name.
    if (!u.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                         scheme != QLatin1String("mailto")))
        return;
    QDesktopServices::openUrl(u);
}

// std::exit runs the exit handlers and destroys static objects, but not the local objects of
// functions still running.
void QtDialogs::halt(int exitCode) { std::exit(exitCode); }

const Wording& QtDialogs::wording() const { return userWording(); }

}  // namespace quillery::ui
