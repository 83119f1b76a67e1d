// Menus of the menu bar, their items and separators. An item sends Accepted when chosen, after the
// field with the focus has taken its text; a checkable item is bound to a variable "0"/"1".
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>

#include "platform/ui/control_kind.h"
#include "platform/ui/literal_text.h"
#include "platform/ui/menu_letters.h"
#include "platform/ui/picture_loader.h"

namespace quillery::ui::kinds {

namespace {

// The menu the control is declared in; null: the menu bar.
QMenu* parentMenu(Window::Impl& w, const ControlDecl& d) {
    ControlState* p = w.find(d.parent);
    return (p && p->menu) ? p->menu.data() : nullptr;
}

}  // namespace

void createMenu(Window::Impl& w, ControlState& c, QWidget*, const QString& text) {
    QMenu* parent = parentMenu(w, c.decl);
    QMenu* m = parent ? parent->addMenu(text) : w.top->menuBar()->addMenu(text);
    c.menu = m;
    c.menuText = text;
    c.action = m->menuAction();
    w.owners[m] = c.decl.number;
}

void createMenuItem(Window::Impl& w, ControlState& c, QWidget*, const QString& text) {
    const ControlDecl& d = c.decl;
    QMenu* m = parentMenu(w, d);
    QAction* a = m ? m->addAction(text) : w.top->menuBar()->addAction(text);
    if (d.shortcut && *d.shortcut) {
        const QList<QKeySequence> keys = QKeySequence::listFromString(qs(d.shortcut));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        // A declared legend ("\tCtrl U") names the first key; the others are shown after it.
        if (text.contains(QLatin1Char('\t'))) {
            QString legend = text;
            for (qsizetype i = 1; i < keys.size(); ++i)
                legend += QStringLiteral(", ") + keys[i].toString(QKeySequence::NativeText);
            a->setText(legend);
        }
    }
    c.menuText = a->text();
    if (d.tip && *d.tip) a->setStatusTip(translated(d.tip));
    if (d.flags & kCheckable) a->setCheckable(true);
    if (d.icon && *d.icon) a->setIcon(loadIcon(d.icon));
    c.action = a;
}

void connectMenuItem(Window::Impl& w, ControlState& c) {
    const int n = c.decl.number;
    QObject::connect(c.action, &QAction::triggered, w.client, [&w, n](bool checked) {
        if (!w.fromUser()) return;
        ControlState* s = w.find(n);
        if (s && s->binding && s->action && s->action->isCheckable()) s->binding.set(checked ? "1" : "0");
        w.owner->commitFocused();
        w.queueEvent({Event::Accepted, n});
    });
}

void showMenuItem(ControlState& c, const std::string& stored, const QString&) {
    if (c.action) c.action->setChecked(std::atoi(stored.c_str()) != 0);
}

void createSeparator(Window::Impl& w, ControlState& c, QWidget*, const QString&) {
    QMenu* m = parentMenu(w, c.decl);
    c.action = m ? m->addSeparator() : w.top->menuBar()->addSeparator();
}

// What the program reads back is the text as declared or set; the letter marked for the keyboard
// is the menu's own.
void setMenuText(Window::Impl& w, ControlState& c, const QString& text) {
    if (!c.menu) return;
    c.menuText = literalText(text);
    c.menu->setTitle(c.menuText);
    w.markMenuLetters(c.decl.parent);
}

QString menuText(const Window::Impl&, const ControlState& c) {
    return c.menu ? shownText(c.menuText) : QString();
}

void setMenuItemText(Window::Impl& w, ControlState& c, const QString& text) {
    if (!c.action) return;
    c.menuText = literalText(text);
    c.action->setText(c.menuText);
    w.markMenuLetters(c.decl.parent);
}

QString menuItemText(const Window::Impl&, const ControlState& c) {
    return c.action ? shownText(c.menuText) : QString();
}

}  // namespace quillery::ui::kinds

namespace quillery::ui {

void Window::Impl::markMenuLetters(int menu) {
    std::vector<ControlState*> items;
    QStringList texts;
    for (int n : order) {
        ControlState* c = find(n);
        if (!c || c->decl.parent != menu || (c->decl.kind != Kind::Menu && c->decl.kind != Kind::MenuItem))
            continue;
        items.push_back(c);
        texts << c->menuText;
    }
    const QStringList marked = withMenuLetters(texts);
    for (size_t i = 0; i < items.size(); ++i) {
        const QString& text = marked[static_cast<qsizetype>(i)];
        if (items[i]->menu)
            items[i]->menu->setTitle(text);
        else if (items[i]->action)
            items[i]->action->setText(text);
    }
}

}  // namespace quillery::ui
