// The program's calls on a window's controls: texts, icons, geometry, enabled and hidden states,
// bound variables, focus and text selection. None of them produces an event.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTextBlock>

#include "platform/ui/control_kind.h"
#include "platform/ui/picture_label.h"
#include "platform/ui/picture_loader.h"
#include "platform/ui/script.h"
#include "platform/ui/window_impl.h"

namespace quillery::ui {

namespace {
// A view need not end in a zero byte, so its length goes along with the pointer.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
std::string str(const QString& s) { return s.toStdString(); }
}  // namespace

// ---- bound variables ----

void Window::bind(int control, Binding binding, std::shared_ptr<const FieldPicture> picture) {
    // Attaches a variable to a control and shows its value at once. An unknown control number is
    // ignored.
    ControlState* c = m_impl->find(control);
    if (!c) return;
    c->binding = std::move(binding);
    // Without a picture of its own, the call keeps the one made from the control's declaration, so
    // a picture is there for showValue to format with.
    if (picture) c->picture = std::move(picture);
    m_impl->showValue(*c);
}

// Brings a variable to the screen: the binding reads the stored text, the picture formats it, and
// the control's kind gets both forms and picks what it needs. A control without a binding is left
// as it is.
void Window::Impl::showValue(ControlState& c) {
    if (!c.binding) return;
    Quiet q(*this);
    setRefused(c, false);  // the field shows its variable again
    std::string stored = c.binding.get();
    QString shown = QString::fromStdString(c.picture->format(stored));
    if (auto show = kindOps(c.decl.kind).show) show(c, stored, shown);
    // This control may itself be the caption of a field; its text has just changed, so the field's
    // spoken name is taken from it again.
    if (c.names) nameByCaption(c);
}

// Shows one control's variable anew, or those of all controls in declared order when the number is
// 0.
void Window::display(int control) {
    if (control != 0) {
        if (ControlState* c = m_impl->find(control)) m_impl->showValue(*c);
        return;
    }
    for (int n : m_impl->order)
        if (ControlState* c = m_impl->find(n)) m_impl->showValue(*c);
}

// Gives the first refused control in declared order, not the one refused first in time. 0 means
// none, which works because find treats 0 as no control.
int Window::refusedField() const {
    for (int n : m_impl->order)
        if (const ControlState* c = m_impl->find(n); c && c->refused) return n;
    return 0;
}

Window::Refusal Window::refusal(int control) const {
    // Number 0 asks about the first refused field. If there is none, refusedField returns 0 as
    // well, find gives null, and the caller gets an empty Refusal.
    const ControlState* c = m_impl->find(control != 0 ? control : refusedField());
    return c ? m_impl->refusalOf(*c) : Refusal{};
}

// Returns true also when there is nothing to commit, that is when no control has the focus or the
// focused one is not a field. Only commitField can make it false.
bool Window::commitFocused() {
    int n = focused();
    ControlState* c = m_impl->find(n);
    if (!c || !m_impl->isField(*c)) return true;
    return m_impl->commitField(*c);
}

// ---- controls ----

void Window::setText(int control, std::string_view text) {
    ControlState* c = m_impl->find(control);
    if (!c) return;
    Impl::Quiet q(*m_impl);
    // A kind without a setText entry in its table ignores the call.
    if (auto set = kindOps(c->decl.kind).setText) set(*m_impl, *c, qs(text));
    if (c->names) m_impl->nameByCaption(*c);
}

// An empty result can mean an empty text, an unknown control or a kind that has no text to give.
std::string Window::text(int control) const {
    const ControlState* c = m_impl->find(control);
    if (!c) return {};
    auto get = kindOps(c->decl.kind).text;
    return get ? str(get(*m_impl, *c)) : std::string();
}

void Window::setIcon(int control, std::string_view picture) {
    ControlState* c = m_impl->find(control);
    if (!c) return;
    // An image control shows a picture as its content rather than an icon, so it goes through
    // setPictureOf and returns early.
    if (c->decl.kind == Kind::Image) {
        m_impl->setPictureOf(*c, picture);
        return;
    }
    if (c->action) c->action->setIcon(loadIcon(picture));
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) b->setIcon(loadIcon(picture));
}

void Window::setTip(int control, std::string_view tip) {
    ControlState* c = m_impl->find(control);
    if (!c) return;
    // An action carries the tip as its status tip and a widget as its tool tip; tip() reads them
    // back from the same two places, the widget first.
    if (c->action) c->action->setStatusTip(qs(tip));
    if (c->widget) c->widget->setToolTip(qs(tip));
}

void Window::setSpokenName(int control, std::string_view name) {
    if (ControlState* c = m_impl->find(control)) m_impl->setSpokenName(*c, qs(name));
}

std::string Window::tip(int control) const {
    const ControlState* c = m_impl->find(control);
    if (!c) return {};
    if (c->widget) return str(c->widget->toolTip());
    if (c->action) return str(c->action->statusTip());
    return {};
}

void Window::setGeometry(int control, Rect at) {
    ControlState* c = m_impl->find(control);
    if (!c) return;
    // The new place is stored before placeControl runs, since that reads it from the state. A
    // width or height of 0 or less asks for the widget's natural size.
    c->at = at;
    m_impl->placeControl(*c);
}

Rect Window::geometry(int control) const {
    const ControlState* c = m_impl->find(control);
    if (!c || !c->widget) return {};
    // Answers in layout units with the place as it was set, without what a resizable window has
    // added to it. Only a size left open is measured: with w 0 and h 12, the width comes from the
    // widget and the height stays 12.
    Rect r = c->at;
    if (r.w <= 0) r.w = toUnitsX(c->widget->width());
    if (r.h <= 0) r.h = toUnitsY(c->widget->height());
    return r;
}

void Window::setEnabled(int control, bool enabled) {
    ControlState* c = m_impl->find(control);
    if (!c) return;
    // A tab is switched on its sheet's tab bar. The index is negative when the tab has no place
    // there, and then nothing happens.
    if (c->decl.kind == Kind::Tab) {
        if (auto [bar, i] = kinds::tabOf(*m_impl, *c); i >= 0) bar->setTabEnabled(i, enabled);
        return;
    }
    if (c->action) c->action->setEnabled(enabled);
    if (c->widget) c->widget->setEnabled(enabled);
}

bool Window::isEnabled(int control) const {
    const ControlState* c = m_impl->find(control);
    if (!c) return false;
    if (c->decl.kind == Kind::Tab) {
        auto [bar, i] = kinds::tabOf(*m_impl, *c);
        return i >= 0 && bar->isTabEnabled(i);
    }
    // A menu is left out here so that its widget, if it has one, is asked first; its action
    // answers only when there is no widget.
    if (c->action && c->decl.kind != Kind::Menu) return c->action->isEnabled();
    if (c->widget) return c->widget->isEnabled();
    return c->action && c->action->isEnabled();
}

void Window::setHidden(int control, bool hidden) {
    ControlState* c = m_impl->find(control);
    if (!c) return;
    // This is only the control's own flag. Visibility is worked out again for all controls because
    // hiding a parent also hides what is declared on it, while the children's own flags stay as
    // they were.
    c->hidden = hidden;
    m_impl->updateVisibility();
}

// Judged by the hidden flags and the current tab up the chain of parents, not by Qt, so the answer
// can be true while the window itself is not on screen.
bool Window::isVisible(int control) const {
    const ControlState* c = m_impl->find(control);
    return c && m_impl->effectivelyVisible(*c);
}

void Window::setFont(int control, const FontDecl& font) {
    ControlState* c = m_impl->find(control);
    // The colour in the declaration replaces the control's colour even when no face, size or bold
    // is given.
    if (c && c->widget) m_impl->applyFont(*c, font);
}

void Window::setMaxLength(int control, int characters) {
    ControlState* c = m_impl->find(control);
    if (!c) return;
    QLineEdit* e = qobject_cast<QLineEdit*>(c->widget.data());
    // A combo box that cannot be typed into has no line edit, so the pointer becomes null and the
    // limit is skipped.
    if (auto* cb = qobject_cast<QComboBox*>(c->widget.data())) e = cb->lineEdit();
    if (e) kinds::limitCharacters(e, characters);
}

void Window::setChecked(int control, bool checked) {
    ControlState* c = m_impl->find(control);
    if (!c) return;
    Impl::Quiet q(*m_impl);
    if (c->action) c->action->setChecked(checked);
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) b->setChecked(checked);
    // Check boxes and menu items keep their variable in step with the mark, as "1" or "0". For
    // other kinds, such as radio buttons, this call leaves the variable alone.
    if (c->binding && (c->decl.kind == Kind::Check || c->decl.kind == Kind::MenuItem))
        c->binding.set(checked ? "1" : "0");
}

bool Window::isChecked(int control) const {
    const ControlState* c = m_impl->find(control);
    if (!c) return false;
    if (c->action && c->decl.kind == Kind::MenuItem) return c->action->isChecked();
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) return b->isChecked();
    return false;
}

void Window::setRange(int control, int low, int high) {
    ControlState* c = m_impl->find(control);
    if (!c) return;
    Impl::Quiet q(*m_impl);
    // Set the range before the value: Qt pulls a spin box's value into the new range, so 50
    // becomes 10 under 0 to 10, and resets a progress bar whose value falls outside.
    if (auto* p = qobject_cast<QProgressBar*>(c->widget.data())) p->setRange(low, high);
    if (auto* s = qobject_cast<QSpinBox*>(c->widget.data())) s->setRange(low, high);
}

void Window::setValue(int control, int value) {
    ControlState* c = m_impl->find(control);
    if (!c) return;
    // With a binding the variable is set first and the control is then shown from it, so the value
    // passes through the picture like any other.
    if (c->binding) {
        c->binding.set(std::to_string(value));
        m_impl->showValue(*c);
        return;
    }
    Impl::Quiet q(*m_impl);
    if (auto* p = qobject_cast<QProgressBar*>(c->widget.data()))
        p->setValue(value);
    else if (auto* s = qobject_cast<QSpinBox*>(c->widget.data()))
        s->setValue(value);
    else if (auto* b = qobject_cast<QCheckBox*>(c->widget.data()))
        b->setChecked(value != 0);
    else if (c->group) {
        // In a radio group the value is the id of the button to check.
        if (QAbstractButton* r = c->group->button(value)) {
            r->setChecked(true);
        } else {
            // An exclusive group does not let its checked button be unchecked, so exclusiveness is
            // lifted while all are cleared. This is how a value that matches no button leaves the
            // group empty.
            c->group->setExclusive(false);
            for (QAbstractButton* b2 : c->group->buttons()) b2->setChecked(false);
            c->group->setExclusive(true);
        }
    }
}

int Window::value(int control) const {
    const ControlState* c = m_impl->find(control);
    if (!c) return 0;
    if (auto* p = qobject_cast<QProgressBar*>(c->widget.data())) return p->value();
    if (auto* s = qobject_cast<QSpinBox*>(c->widget.data())) return s->value();
    if (auto* b = qobject_cast<QCheckBox*>(c->widget.data())) return b->isChecked() ? 1 : 0;
    // Qt reports -1 when no button is checked; it becomes 0 here, the same answer as for a checked
    // button with id 0.
    if (c->group) return std::max(0, c->group->checkedId());
    return 0;
}

void Window::setStatusText(int zone, std::string_view text) {
    auto& zones = m_impl->statusZones;
    // Zones count from 0, and a number outside the status bar's zones is ignored.
    if (zone >= 0 && zone < static_cast<int>(zones.size()))
        zones[static_cast<size_t>(zone)]->setText(qs(text));
}

std::string Window::statusText(int zone) const {
    auto& zones = m_impl->statusZones;
    if (zone < 0 || zone >= static_cast<int>(zones.size())) return {};
    return str(zones[static_cast<size_t>(zone)]->text());
}

// ---- focus and selection ----

void Window::focus(int control) {
    ControlState* c = m_impl->find(control);
    if (!c || !c->widget) return;
    Impl::Quiet q(*m_impl);
    c->widget->setFocus(Qt::OtherFocusReason);
}

int Window::focused() const {
    // The window's focus widget may be an inner one, such as a combo box's line edit, so ownerOf
    // turns it into a control number. Qt remembers it also while the window is not active.
    QWidget* f = m_impl->top ? m_impl->top->focusWidget() : nullptr;
    return f ? m_impl->ownerOf(f) : 0;
}

void Window::selectText(int control, int start, int length) {
    ControlState* c = m_impl->find(control);
    if (!c || !c->widget) return;
    Impl::Quiet q(*m_impl);
    // The focus moves first, so that nothing a widget does on gaining it can disturb the selection
    // made below.
    c->widget->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(c->widget.data()))
        e->setSelection(start, length);
    else if (auto* cb = qobject_cast<QComboBox*>(c->widget.data()); cb && cb->lineEdit())
        cb->lineEdit()->setSelection(start, length);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(c->widget.data())) {
        QTextCursor cur = t->textCursor();
        // The first call moves both ends of the selection, the second only the cursor. Start 3 and
        // length 4 select characters 3 to 6 and leave the cursor at 7.
        cur.setPosition(start);
        // The text cursor is a copy, so the selection shows only once it is set back on the
        // widget.
        cur.setPosition(start + length, QTextCursor::KeepAnchor);
        t->setTextCursor(cur);
    }
}

std::pair<int, int> Window::textSelection(int control) const {
    const ControlState* c = m_impl->find(control);
    if (!c) return {0, 0};
    QLineEdit* e = qobject_cast<QLineEdit*>(c->widget.data());
    if (auto* cb = qobject_cast<QComboBox*>(c->widget.data())) e = cb->lineEdit();
    // Qt gives -1 as the start when a line edit has no selection, hence the explicit pair of
    // zeros. A multi-line text without one reports the cursor's position and length 0 instead.
    if (e)
        return e->hasSelectedText() ? std::pair{e->selectionStart(), e->selectionLength()} : std::pair{0, 0};
    if (auto* t = qobject_cast<QPlainTextEdit*>(c->widget.data())) {
        QTextCursor cur = t->textCursor();
        return {cur.selectionStart(), cur.selectionEnd() - cur.selectionStart()};
    }
    return {0, 0};
}

}  // namespace quillery::ui
