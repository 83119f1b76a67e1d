// Entry fields, multi-line text boxes and spin boxes. A field takes its text into its variable
// through its picture when the user leaves it (Window::Impl::commitField); a spin box's variable
// follows every step and leaving it only sends Accepted.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QValidator>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/ui/control_kind.h"

namespace quillery::ui::kinds {

int pictureWidth(const char* picture) {
    if (!picture || (picture[0] != 's' && picture[0] != 'S')) return 0;
    int n = 0;
    for (const char* p = picture + 1; *p; ++p) {
        if (*p < '0' || *p > '9' || n > 100000) return 0;
        n = n * 10 + (*p - '0');
    }
    return n;
}

namespace {

// True when the two UTF-16 units before `at` are one character.
bool pairEndsAt(const QString& s, qsizetype at) {
    return at >= 2 && s[at - 1].isLowSurrogate() && s[at - 2].isHighSurrogate();
}

class CharacterLimit : public QValidator {
  public:
    CharacterLimit(int characters, QObject* parent) : QValidator(parent), m_characters(characters) {}

    State validate(QString& input, int& pos) const override {
        qsizetype excess = input.toUcs4().size() - m_characters;
        if (excess <= 0) return Acceptable;
        // What was just put in ends at the cursor: its last characters go, as many as are too many.
        const qsizetype end = std::clamp<qsizetype>(pos, 0, input.size());
        qsizetype start = end;
        for (; excess > 0 && start > 0; --excess) start -= pairEndsAt(input, start) ? 2 : 1;
        input.remove(start, end - start);
        pos = int(start);
        for (; excess > 0; --excess) input.chop(pairEndsAt(input, input.size()) ? 2 : 1);
        return Acceptable;
    }

  private:
    int m_characters;
};

}  // namespace

void limitCharacters(QLineEdit* e, int characters) {
    characters = std::max(0, characters);
    e->setMaxLength(2 * characters);  // the most UTF-16 units so many characters take
    e->setValidator(new CharacterLimit(characters, e));
}

void createEntry(Window::Impl&, ControlState& c, QWidget* parent, const QString& text) {
    const ControlDecl& d = c.decl;
    auto* e = new QLineEdit(text, parent);
    if (d.flags & kReadOnly) e->setReadOnly(true);
    if (d.flags & kPassword) e->setEchoMode(QLineEdit::Password);
    if (d.flags & kRight) e->setAlignment(Qt::AlignRight);
    if (int n = pictureWidth(d.picture)) limitCharacters(e, n);
    c.widget = e;
}

void connectEntry(Window::Impl& w, ControlState& c) {
    const int n = c.decl.number;
    QObject::connect(static_cast<QLineEdit*>(c.widget.data()), &QLineEdit::editingFinished, w.client,
                     [&w, n] {
                         if (!w.fromUser()) return;
                         if (ControlState* s = w.find(n)) w.commitField(*s);
                     });
}

void showEntry(ControlState& c, const std::string&, const QString& shown) {
    auto* e = static_cast<QLineEdit*>(c.widget.data());
    e->setText(shown);
    e->setModified(false);
}

std::optional<QString> readEntry(Window::Impl&, ControlState& c) {
    auto* e = qobject_cast<QLineEdit*>(c.widget.data());
    if (!e || !e->isModified()) return std::nullopt;
    e->setModified(false);
    return e->text();
}

namespace {

// Ctrl+Tab types the tab character that Tab no longer types in a text box.
class TabTyping : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Tab || k->modifiers() != Qt::ControlModifier) return false;
        auto* t = qobject_cast<QPlainTextEdit*>(o);
        if (!t || t->isReadOnly()) return false;
        t->insertPlainText(QStringLiteral("\t"));
        return true;
    }
};

}  // namespace

// Tab in a text box moves on to the next control, as it does everywhere else in a window.
void createTextBox(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text) {
    auto* t = new QPlainTextEdit(parent);
    t->setPlainText(text);
    t->setTabChangesFocus(true);
    t->installEventFilter(new TabTyping(t));
    if (c.decl.flags & kReadOnly) t->setReadOnly(true);
    c.widget = t;
    w.watch(t->viewport(), c.decl.number);
}

// A text box shows its variable as stored: its lines are not put through a picture.
void showTextBox(ControlState& c, const std::string& stored, const QString&) {
    auto* t = static_cast<QPlainTextEdit*>(c.widget.data());
    t->setPlainText(QString::fromStdString(stored));
    t->document()->setModified(false);
}

std::optional<QString> readTextBox(Window::Impl&, ControlState& c) {
    auto* t = qobject_cast<QPlainTextEdit*>(c.widget.data());
    if (!t || !t->document()->isModified()) return std::nullopt;
    t->document()->setModified(false);
    return t->toPlainText();
}

void createSpin(Window::Impl&, ControlState& c, QWidget* parent, const QString&) {
    auto* s = new QSpinBox(parent);
    s->setRange(0, 9999);
    c.widget = s;
}

void connectSpin(Window::Impl& w, ControlState& c) {
    const int n = c.decl.number;
    auto* s = static_cast<QSpinBox*>(c.widget.data());
    QObject::connect(s, &QSpinBox::valueChanged, w.client, [&w, n](int v) {
        if (!w.fromUser()) return;
        ControlState* st = w.find(n);
        if (!st) return;
        st->dirty = true;
        if (st->binding) st->binding.set(std::to_string(v));
        w.queueEvent({Event::NewSelection, n});
    });
    QObject::connect(s, &QSpinBox::editingFinished, w.client, [&w, n] {
        if (!w.fromUser()) return;
        if (ControlState* st = w.find(n)) w.commitField(*st);
    });
}

void showSpin(ControlState& c, const std::string& stored, const QString&) {
    static_cast<QSpinBox*>(c.widget.data())->setValue(std::atoi(stored.c_str()));
    c.dirty = false;
}

// Its variable already holds every step: what is left is Accepted, once for the steps since the last.
std::optional<QString> readSpin(Window::Impl& w, ControlState& c) {
    if (c.dirty) {
        c.dirty = false;
        w.queueEvent({Event::Accepted, c.decl.number});
    }
    return std::nullopt;
}

void setEntryText(Window::Impl&, ControlState& c, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(c.widget.data())) {
        e->setText(text);
        e->setModified(false);
    }
}

QString entryText(const Window::Impl&, const ControlState& c) {
    auto* e = qobject_cast<QLineEdit*>(c.widget.data());
    return e ? e->text() : QString();
}

void setTextBoxText(Window::Impl&, ControlState& c, const QString& text) {
    if (auto* t = qobject_cast<QPlainTextEdit*>(c.widget.data())) t->setPlainText(text);
}

QString textBoxText(const Window::Impl&, const ControlState& c) {
    auto* t = qobject_cast<QPlainTextEdit*>(c.widget.data());
    return t ? t->toPlainText() : QString();
}

QString spinText(const Window::Impl&, const ControlState& c) {
    auto* s = qobject_cast<QSpinBox*>(c.widget.data());
    return s ? s->text() : QString();
}

}  // namespace quillery::ui::kinds
