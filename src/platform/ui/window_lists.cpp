// The program's calls on list boxes, combo boxes and tabs, and on controls made and destroyed at
// run time. None of them produces an event.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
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
#include "platform/ui/literal_text.h"
#include "platform/ui/picture_label.h"
#include "platform/ui/picture_loader.h"
#include "platform/ui/script.h"
#include "platform/ui/window_impl.h"

namespace quillery::ui {

namespace {
// A combo box's text survives a change of its list: typed text stays, a drop list finds it again.
void keepComboText(QComboBox* cb, const QString& text) {
    if (cb->lineEdit())
        cb->setEditText(text);
    else
        cb->setCurrentIndex(cb->findText(text));
}
}  // namespace

// ---- lists, combos, tabs ----

void Window::setListSource(int control, ListSource source) {
    ControlState* c = m_impl->find(control);
    if (!c || !c->model) return;
    Impl::Quiet q(*m_impl);
    QString keep =
        c->decl.kind == Kind::Combo ? static_cast<QComboBox*>(c->widget.data())->currentText() : QString();
    c->model->setSource(std::move(source));
    if (c->decl.kind == Kind::Combo) {
        if (c->binding && !static_cast<QComboBox*>(c->widget.data())->lineEdit())
            m_impl->showValue(*c);
        else
            keepComboText(static_cast<QComboBox*>(c->widget.data()), keep);
    }
}

void Window::rowsInserted(int control, int first, int count) {
    ControlState* c = m_impl->find(control);
    if (!c || !c->model) return;
    Impl::Quiet q(*m_impl);
    c->model->rowsInserted(first, count);
}

void Window::rowsRemoved(int control, int first, int count) {
    ControlState* c = m_impl->find(control);
    if (!c || !c->model) return;
    Impl::Quiet q(*m_impl);
    c->model->rowsRemoved(first, count);
}

void Window::listReset(int control) {
    ControlState* c = m_impl->find(control);
    if (!c || !c->model) return;
    Impl::Quiet q(*m_impl);
    // The list has already changed: a drop list finds its entry again by its variable.
    QString keep =
        c->decl.kind == Kind::Combo ? static_cast<QComboBox*>(c->widget.data())->currentText() : QString();
    c->model->reset();
    if (c->decl.kind == Kind::Combo) {
        if (c->binding && !static_cast<QComboBox*>(c->widget.data())->lineEdit())
            m_impl->showValue(*c);
        else
            keepComboText(static_cast<QComboBox*>(c->widget.data()), keep);
    }
}

void Window::selectRow(int control, int row) {
    ControlState* c = m_impl->find(control);
    if (!c || !c->model) return;
    Impl::Quiet q(*m_impl);
    if (auto* v = qobject_cast<QListView*>(c->widget.data())) {
        if (row < 0 || row >= c->model->rowCount()) {
            v->selectionModel()->clear();
            return;
        }
        QModelIndex i = c->model->index(row);
        v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
        v->scrollTo(i);
    } else if (auto* cb = qobject_cast<QComboBox*>(c->widget.data())) {
        cb->setCurrentIndex(row);
    }
}

int Window::selectedRow(int control) const {
    const ControlState* c = m_impl->find(control);
    if (!c || !c->model) return -1;
    if (auto* v = qobject_cast<QListView*>(c->widget.data())) {
        QModelIndexList sel = v->selectionModel()->selectedIndexes();
        return sel.isEmpty() ? -1 : sel.front().row();
    }
    if (auto* cb = qobject_cast<QComboBox*>(c->widget.data())) return cb->currentIndex();
    return -1;
}

void Window::createTab(int sheet, int tab, std::string_view text) {
    ControlDecl d;
    d.number = tab;
    d.kind = Kind::Tab;
    d.parent = sheet;
    // A tab made at run time is named by data (a category): its "&" is shown, not a shortcut.
    std::string t = literalText(QString::fromUtf8(text.data(), static_cast<int>(text.size()))).toStdString();
    d.text = t.c_str();
    create(d);
}

void Window::selectTab(int tab) {
    ControlState* c = m_impl->find(tab);
    if (!c || c->decl.kind != Kind::Tab) return;
    auto [bar, i] = kinds::tabOf(*m_impl, *c);
    if (!bar) return;
    Impl::Quiet q(*m_impl);
    if (i >= 0) bar->setCurrentIndex(i);
    m_impl->updateVisibility();
}

int Window::selectedTab(int sheet) const {
    const ControlState* s = m_impl->find(sheet);
    if (!s || !s->tabBar || s->tabBar->currentIndex() < 0) return 0;
    return s->tabBar->tabData(s->tabBar->currentIndex()).toInt();
}

std::vector<int> Window::tabs(int sheet) const {
    std::vector<int> out;
    const ControlState* s = m_impl->find(sheet);
    if (!s || !s->tabBar) return out;
    for (int i = 0; i < s->tabBar->count(); ++i) out.push_back(s->tabBar->tabData(i).toInt());
    return out;
}

// ---- run-time controls ----

void Window::create(const ControlDecl& control) {
    if (control.number == 0 || m_impl->find(control.number)) return;
    auto owned = std::make_unique<OwnedDecl>(control);
    const ControlDecl& d = owned->decl;
    m_impl->createControl(d, false);
    ControlState* c = m_impl->find(control.number);
    if (!c) return;
    c->owned = std::move(owned);
    c->decl = c->owned->decl;
    m_impl->updateVisibility();
}

void Window::Impl::destroyControl(int number) {
    ControlState* c = find(number);
    if (!c) return;
    std::vector<int> children;
    for (auto& [n, s] : controls)
        if (s.decl.parent == number) children.push_back(n);
    for (int n : children) destroyControl(n);
    Quiet q(*this);
    if (c->refused) setRefused(*c, false);  // its note goes with it
    if (c->decl.kind == Kind::Tab) {
        if (ControlState* sheet = find(c->decl.parent); sheet && sheet->tabBar)
            for (int i = sheet->tabBar->count() - 1; i >= 0; --i)
                if (sheet->tabBar->tabData(i).toInt() == number) sheet->tabBar->removeTab(i);
    }
    // Deleted at once: the program calls this between events, never from a handler of the control
    // itself, and a preview that makes and drops a hundred thumbnails a page must not pile them up.
    if (c->widget) {
        for (QWidget* inner : c->widget->findChildren<QWidget*>()) owners.erase(inner);
        owners.erase(c->widget.data());
        delete c->widget.data();
    }
    if (c->decl.kind == Kind::Menu && c->menu) {
        owners.erase(c->menu.data());
        delete c->menu.data();
    } else if (c->action) {
        delete c->action.data();
    }
    delete c->group;
    controls.erase(number);
    std::erase(order, number);
    updateVisibility();
}

void Window::destroy(int control) { m_impl->destroyControl(control); }

bool Window::exists(int control) const { return m_impl->find(control) != nullptr; }

std::vector<int> Window::controls() const { return m_impl->order; }

}  // namespace quillery::ui
