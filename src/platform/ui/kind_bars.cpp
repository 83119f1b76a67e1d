// The window's bars: the toolbar's strip (controls declared on it sit on it), the status bar's
// zones, and progress bars.
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>

#include "platform/ui/control_kind.h"

namespace quillery::ui::kinds {

// Builds the bar widgets and records them in the control's state or the window's. The toolbar
// carries one plain widget of fixed height, 18 vertical units if none is declared, and that widget
// becomes the control's. The status bar adds its labels to w.statusZones in zone order instead.
void createToolbar(Window::Impl& w, ControlState& c, QWidget*, const QString& text) {
    w.toolbar = w.top->addToolBar(text.isEmpty() ? QStringLiteral("Toolbar") : text);
    w.toolbar->setMovable(false);
    w.toolbar->setFloatable(false);
    w.toolbarArea = new QWidget(w.toolbar);
    w.toolbarArea->setFixedHeight(w.units->toPixelsY(c.decl.at.h > 0 ? c.decl.at.h : 18));
    w.toolbar->addWidget(w.toolbarArea);
    c.widget = w.toolbarArea;
}

void createStatusBar(Window::Impl& w, ControlState& c, QWidget*, const QString&) {
    QStatusBar* sb = w.top->statusBar();
    int zones = std::max(1, c.decl.value);
    for (int z = 0; z < zones; ++z) {
        auto* l = new QLabel(sb);
        l->setTextFormat(Qt::PlainText);
        // Zone 0 takes the spare width; with a value of 3 the other two sit at the right as
        // permanent widgets.
        if (z == 0)
            sb->addWidget(l, 1);
        else
            sb->addPermanentWidget(l);
        w.statusZones.push_back(l);
    }
}

void createProgress(Window::Impl&, ControlState& c, QWidget* parent, const QString&) {
    auto* p = new QProgressBar(parent);
    p->setRange(0, 100);
    p->setValue(0);
    p->setTextVisible(false);
    c.widget = p;
}

void showProgress(ControlState& c, const std::string& stored, const QString&) {
    // Text that is not a number gives 0; QProgressBar ignores values outside 0 to 100.
    static_cast<QProgressBar*>(c.widget.data())->setValue(std::atoi(stored.c_str()));
}

}  // namespace quillery::ui::kinds
