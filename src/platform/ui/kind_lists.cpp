// Combo boxes and list boxes over an in-memory list. Moving in a list sends NewSelection and a
// double click Accepted; a combo box's entry is a field, and choosing from its drop list sends
// NewSelection and then takes the chosen text as typed. What is typed into a combo box's entry
// completes from its list ("Nov" shows "Novel", the added letters selected so that typing on
// replaces them); a text that no entry starts with stays as typed.
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>

#include "platform/ui/control_kind.h"

namespace quillery::ui::kinds {

void createCombo(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text) {
    const ControlDecl& d = c.decl;
    auto* cb = new QComboBox(parent);
    c.model = new ListModel(cb);
    cb->setModel(c.model);
    // Rows of one height, and a size that does not measure every row: a drop-down over
    // 100,000 values opens at once.
    cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* rows = qobject_cast<QListView*>(cb->view())) rows->setUniformItemSizes(true);
    c.widget = cb;
    if (!(d.flags & kReadOnly)) {  // read-only: a drop list, only its entries can be chosen
        cb->setEditable(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
        // Names compare exactly, so completion does too: "nov" is not "Novel" and stays as typed.
        auto* completer = new QCompleter(c.model, cb);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        completer->setCaseSensitivity(Qt::CaseSensitive);
        cb->setCompleter(completer);
        cb->setEditText(text);
        c.programText = text;
        if (int n = pictureWidth(d.picture)) limitCharacters(cb->lineEdit(), n);
        w.watch(cb->lineEdit(), d.number);
    }
}

void connectCombo(Window::Impl& w, ControlState& c) {
    const int n = c.decl.number;
    auto* cb = static_cast<QComboBox*>(c.widget.data());
    if (cb->lineEdit())
        QObject::connect(cb->lineEdit(), &QLineEdit::editingFinished, w.client, [&w, n] {
            if (!w.fromUser()) return;
            if (ControlState* s = w.find(n)) w.commitField(*s);
        });
    QObject::connect(cb, &QComboBox::activated, w.client, [&w, n](int) {
        if (!w.fromUser()) return;
        ControlState* s = w.find(n);
        if (!s) return;
        auto* box = static_cast<QComboBox*>(s->widget.data());
        w.queueEvent({Event::NewSelection, n});
        if (box->lineEdit()) {
            box->lineEdit()->setModified(true);
            w.commitField(*s);
        } else {  // a drop list: the chosen entry is the value
            if (s->binding) s->binding.set(box->currentText().toStdString());
            w.queueEvent({Event::Accepted, n});
        }
    });
}

void showCombo(ControlState& c, const std::string&, const QString& shown) {
    auto* cb = static_cast<QComboBox*>(c.widget.data());
    if (cb->lineEdit()) {
        cb->setEditText(shown);
        cb->lineEdit()->setModified(false);
        c.programText = shown;
    } else {
        cb->setCurrentIndex(cb->findText(shown));
    }
}

// A drop list has no text of its own to read: it takes its value when an entry is chosen. An
// entry's completion is set as its whole text, which the line edit counts as unchanged: any text
// other than the one the program showed is the user's.
std::optional<QString> readCombo(Window::Impl&, ControlState& c) {
    auto* cb = qobject_cast<QComboBox*>(c.widget.data());
    QLineEdit* le = cb ? cb->lineEdit() : nullptr;
    if (!le || (!le->isModified() && le->text() == c.programText)) return std::nullopt;
    le->setModified(false);
    return le->text();
}

void createList(Window::Impl& w, ControlState& c, QWidget* parent, const QString&) {
    auto* v = new QListView(parent);
    v->setUniformItemSizes(true);  // rows of one height: a list of 100,000 scrolls at once
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setTextElideMode(Qt::ElideRight);
    c.model = new ListModel(v);
    v->setModel(c.model);
    c.widget = v;
    w.watch(v->viewport(), c.decl.number);
}

void connectList(Window::Impl& w, ControlState& c) {
    const int n = c.decl.number;
    auto* v = static_cast<QListView*>(c.widget.data());
    QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged, w.client,
                     [&w, n](const QModelIndex& now, const QModelIndex&) {
                         if (!w.fromUser() || !now.isValid()) return;
                         w.queueEvent({Event::NewSelection, n});
                     });
    QObject::connect(v, &QListView::doubleClicked, w.client, [&w, n] {
        if (w.fromUser()) w.queueEvent({Event::Accepted, n});
    });
}

void setComboText(Window::Impl&, ControlState& c, const QString& text) {
    auto* cb = qobject_cast<QComboBox*>(c.widget.data());
    if (!cb) return;
    if (cb->lineEdit()) {
        cb->setEditText(text);
        c.programText = text;
    } else {
        cb->setCurrentIndex(cb->findText(text));
    }
}

QString comboText(const Window::Impl&, const ControlState& c) {
    auto* cb = qobject_cast<QComboBox*>(c.widget.data());
    return cb ? cb->currentText() : QString();
}

}  // namespace quillery::ui::kinds
