// Sheets of tabs. A tab is a tab of its sheet's strip, carrying the tab's number; the controls on a
// tab show only while it is selected, and choosing a tab sends NewSelection for the sheet (after
// the field with the focus has taken its text).
#include <QFrame>
#include <QTabBar>
#include <algorithm>

#include "platform/ui/control_kind.h"
#include "platform/ui/literal_text.h"

namespace quillery::ui::kinds {

void createSheet(Window::Impl& w, ControlState& c, QWidget* parent, const QString&) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* bar = new QTabBar(frame);
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setUsesScrollButtons(true);
    c.tabBar = bar;
    c.widget = frame;
    w.watch(bar, c.decl.number);
}

void connectSheet(Window::Impl& w, ControlState& c) {
    const int n = c.decl.number;
    QObject::connect(c.tabBar, &QTabBar::currentChanged, w.client, [&w, n](int) {
        w.updateVisibility();
        if (!w.fromUser()) return;
        // A tab takes no focus when clicked: the field that has it gives up what was typed now.
        w.owner->commitFocused();
        w.queueEvent({Event::NewSelection, n});
    });
}

void createTab(Window::Impl& w, ControlState& c, QWidget*, const QString& text) {
    const ControlDecl& d = c.decl;
    ControlState* sheet = w.find(d.parent);
    if (!sheet || !sheet->tabBar) return;
    Window::Impl::Quiet q(w);
    int index = sheet->tabBar->addTab(text);
    sheet->tabBar->setTabData(index, d.number);
    if (d.tip && *d.tip) sheet->tabBar->setTabToolTip(index, translated(d.tip));
    // The strip was sized when it had no tabs: give it the height its tabs need.
    if (sheet->widget)
        sheet->tabBar->setGeometry(2, 0, std::max(1, sheet->widget->width() - 4),
                                   sheet->tabBar->sizeHint().height());
}

std::pair<QTabBar*, int> tabOf(const Window::Impl& w, const ControlState& tab) {
    const ControlState* sheet = w.find(tab.decl.parent);
    if (!sheet || !sheet->tabBar) return {nullptr, -1};
    QTabBar* bar = sheet->tabBar.data();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabData(i).toInt() == tab.decl.number) return {bar, i};
    return {bar, -1};
}

void setTabText(Window::Impl& w, ControlState& c, const QString& text) {
    if (auto [bar, i] = tabOf(w, c); i >= 0) bar->setTabText(i, literalText(text));
}

QString tabText(const Window::Impl& w, const ControlState& c) {
    auto [bar, i] = tabOf(w, c);
    return i >= 0 ? shownText(bar->tabText(i)) : QString();
}

}  // namespace quillery::ui::kinds
