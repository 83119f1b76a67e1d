// Turning a window's declaration into Qt widgets: one widget per control, placed by layout units in
// the client area (or on the toolbar), menus in the menu bar, zones in the status bar.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "platform/ui/picture_label.h"
#include "platform/ui/picture_loader.h"
#include "platform/ui/window_impl.h"

namespace quillery::ui {

namespace {

QString qs(const char* s) { return QString::fromUtf8(s ? s : ""); }

bool isTextless(const ControlDecl& d) { return !d.text || !*d.text; }

// N of an "sN" picture: how many characters its entry takes; 0 for other pictures.
int textWidth(const char* picture) {
    if (!picture || (picture[0] != 's' && picture[0] != 'S')) return 0;
    int n = 0;
    for (const char* p = picture + 1; *p; ++p) {
        if (*p < '0' || *p > '9' || n > 100000) return 0;
        n = n * 10 + (*p - '0');
    }
    return n;
}

}  // namespace

OwnedDecl::OwnedDecl(const ControlDecl& d)
    : decl(d),
      text(d.text ? d.text : ""),
      icon(d.icon ? d.icon : ""),
      tip(d.tip ? d.tip : ""),
      picture(d.picture ? d.picture : ""),
      shortcut(d.shortcut ? d.shortcut : ""),
      use(d.use ? d.use : ""),
      face(d.font.face ? d.font.face : "") {
    decl.text = text.c_str();
    decl.icon = icon.c_str();
    decl.tip = tip.c_str();
    decl.picture = picture.c_str();
    decl.shortcut = shortcut.c_str();
    decl.use = use.c_str();
    decl.font.face = face.c_str();
}

QFont Window::Impl::fontFor(const FontDecl& f) const {
    QFont font = top ? top->font() : QApplication::font();
    QString face = qs(f.face);
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        face.compare(QLatin1String("Ariel"), Qt::CaseInsensitive) == 0)
        font.setFamily(QStringLiteral("Liberation Sans"));
    else if (face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        font.setFamily(QApplication::font().family());
    else if (!face.isEmpty())
        font.setFamily(face);
    if (f.points > 0) font.setPointSize(f.points);
    if (f.bold) font.setBold(true);
    return font;
}

void Window::Impl::applyFont(QWidget* w, const FontDecl& f) const {
    if ((f.face && *f.face) || f.points > 0 || f.bold) w->setFont(fontFor(f));
    if (f.colour != kDefaultColour) {
        QPalette p = w->palette();
        QColor c(static_cast<int>((f.colour >> 16) & 0xFF), static_cast<int>((f.colour >> 8) & 0xFF),
                 static_cast<int>(f.colour & 0xFF));
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::Text, c);
        p.setColor(QPalette::ButtonText, c);
        w->setPalette(p);
    }
}

void Window::Impl::build() {
    top = new QMainWindow;
    QFont wf = fontFor(decl->font);
    top->setFont(wf);
    units = std::make_unique<LayoutUnits>(wf);
    filter = new EventFilter(*this, top.data());
    top->installEventFilter(filter);
    Qt::WindowFlags flags = (decl->flags & kMainWindow) ? Qt::Window : Qt::Dialog;
    if (decl->flags & kNoCaption) flags |= Qt::FramelessWindowHint;
    top->setWindowFlags(flags);
    title = decl->title ? decl->title : "";
    top->setWindowTitle(QString::fromStdString(title));
    if (decl->icon && *decl->icon) top->setWindowIcon(loadIcon(decl->icon));
    client = new QWidget(top.data());
    client->installEventFilter(filter);
    top->setCentralWidget(client);
    for (const ControlDecl& d : decl->controls) createControl(d);
    linkPrompts();
    fitWindow();
    updateVisibility();
}

// A prompt with a "&" letter ("&Page:") is the label of the control declared after it: the
// letter is underlined instead of shown as "&", and Alt with it puts the focus in that control.
void Window::Impl::linkPrompts() {
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        ControlState* prompt = find(order[i]);
        auto* label = prompt ? qobject_cast<QLabel*>(prompt->widget.data()) : nullptr;
        if (!label || prompt->decl.kind != Kind::Text || !label->text().contains(QLatin1Char('&'))) continue;
        ControlState* next = find(order[i + 1]);
        if (next && next->widget && next->widget->focusPolicy() != Qt::NoFocus) label->setBuddy(next->widget);
    }
}

QWidget* Window::Impl::parentWidgetFor(const ControlDecl& d) const {
    if (const ControlState* p = find(d.parent); p && p->decl.kind == Kind::Toolbar) return toolbarArea;
    return client;
}

void Window::Impl::watch(QWidget* w, int number) {
    owners[w] = number;
    w->installEventFilter(filter);
    // Keys and clicks land on inner widgets too (a spin box's or combo's line edit).
    for (QWidget* inner : w->findChildren<QWidget*>()) inner->installEventFilter(filter);
}

void Window::Impl::createControl(const ControlDecl& d) {
    auto [it, fresh] = controls.try_emplace(d.number);
    if (!fresh) return;  // a number used twice: the first declaration wins
    order.push_back(d.number);
    ControlState& c = it->second;
    c.decl = d;
    c.at = d.at;
    c.hidden = (d.flags & kHidden) != 0;
    c.picture = makePicture(d.picture ? d.picture : "");
    QWidget* parent = parentWidgetFor(d);
    QString text = qs(d.text);
    switch (d.kind) {
        case Kind::Menu: {
            ControlState* p = find(d.parent);
            QMenu* m = (p && p->menu) ? p->menu->addMenu(text) : top->menuBar()->addMenu(text);
            c.menu = m;
            c.action = m->menuAction();
            owners[m] = d.number;
            break;
        }
        case Kind::MenuItem:
        case Kind::Separator: {
            ControlState* p = find(d.parent);
            QMenu* m = (p && p->menu) ? p->menu.data() : nullptr;
            if (d.kind == Kind::Separator) {
                c.action = m ? m->addSeparator() : top->menuBar()->addSeparator();
                break;
            }
            QAction* a = m ? m->addAction(text) : top->menuBar()->addAction(text);
            if (d.shortcut && *d.shortcut) {
                a->setShortcut(QKeySequence(qs(d.shortcut)));
                a->setShortcutContext(Qt::WindowShortcut);
            }
            if (d.tip && *d.tip) a->setStatusTip(qs(d.tip));
            if (d.flags & kCheckable) a->setCheckable(true);
            c.action = a;
            break;
        }
        case Kind::Toolbar: {
            toolbar = top->addToolBar(text.isEmpty() ? QStringLiteral("Toolbar") : text);
            toolbar->setMovable(false);
            toolbar->setFloatable(false);
            toolbarArea = new QWidget(toolbar);
            toolbarArea->setFixedHeight(units->toPixelsY(d.at.h > 0 ? d.at.h : 18));
            toolbar->addWidget(toolbarArea);
            c.widget = toolbarArea;
            break;
        }
        case Kind::Button: {
            auto* b = new QPushButton(text, parent);
            if (d.flags & kDefault) b->setDefault(true);
            c.widget = b;
            break;
        }
        case Kind::IconButton: {
            auto* b = new QToolButton(parent);
            b->setAutoRaise(true);
            b->setFocusPolicy(Qt::StrongFocus);  // a click takes the focus out of a field, as for any button
            b->setText(text);
            b->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
            c.widget = b;
            break;
        }
        case Kind::Text:
        case Kind::Display: {
            auto* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);  // texts from a collection are never markup
            l->setText(text);
            if (d.flags & kCentred)
                l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            else if (d.flags & kRight)
                l->setAlignment(Qt::AlignRight | Qt::AlignTop);
            else
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            c.widget = l;
            break;
        }
        case Kind::Entry: {
            auto* e = new QLineEdit(text, parent);
            if (d.flags & kReadOnly) e->setReadOnly(true);
            if (d.flags & kPassword) e->setEchoMode(QLineEdit::Password);
            if (d.flags & kRight) e->setAlignment(Qt::AlignRight);
            if (int n = textWidth(d.picture)) e->setMaxLength(n);
            c.widget = e;
            break;
        }
        case Kind::TextBox: {
            auto* t = new QPlainTextEdit(parent);
            t->setPlainText(text);
            if (d.flags & kReadOnly) t->setReadOnly(true);
            c.widget = t;
            watch(t->viewport(), d.number);
            break;
        }
        case Kind::Combo: {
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
                cb->setCompleter(nullptr);
                cb->setEditText(text);
                if (int n = textWidth(d.picture)) cb->lineEdit()->setMaxLength(n);
                watch(cb->lineEdit(), d.number);
            }
            break;
        }
        case Kind::List: {
            auto* v = new QListView(parent);
            v->setUniformItemSizes(true);  // rows of one height: a list of 100,000 scrolls at once
            v->setSelectionMode(QAbstractItemView::SingleSelection);
            v->setEditTriggers(QAbstractItemView::NoEditTriggers);
            v->setTextElideMode(Qt::ElideRight);
            c.model = new ListModel(v);
            v->setModel(c.model);
            c.widget = v;
            watch(v->viewport(), d.number);
            break;
        }
        case Kind::Sheet: {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
            auto* bar = new QTabBar(frame);
            bar->setDrawBase(false);
            bar->setExpanding(false);
            bar->setUsesScrollButtons(true);
            c.tabBar = bar;
            c.widget = frame;
            watch(bar, d.number);
            break;
        }
        case Kind::Tab: {
            ControlState* sheet = find(d.parent);
            if (!sheet || !sheet->tabBar) break;
            Quiet q(*this);
            int index = sheet->tabBar->addTab(text);
            sheet->tabBar->setTabData(index, d.number);
            if (d.tip && *d.tip) sheet->tabBar->setTabToolTip(index, qs(d.tip));
            // The strip was sized when it had no tabs: give it the height its tabs need.
            if (sheet->widget)
                sheet->tabBar->setGeometry(2, 0, std::max(1, sheet->widget->width() - 4),
                                           sheet->tabBar->sizeHint().height());
            break;
        }
        case Kind::Option: {
            QWidget* w;
            if (!text.isEmpty()) {
                w = new QGroupBox(text, parent);
            } else {
                w = new QWidget(parent);
                w->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            c.widget = w;
            c.group = new QButtonGroup(client);
            c.group->setExclusive(true);
            break;
        }
        case Kind::Radio: {
            ControlState* g = find(d.parent);
            QAbstractButton* b;
            if (isTextless(d) && d.icon && *d.icon) {
                auto* tb = new QToolButton(parent);
                tb->setAutoRaise(true);
                tb->setFocusPolicy(Qt::StrongFocus);
                tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
                b = tb;
            } else {
                b = new QRadioButton(text, parent);
            }
            b->setCheckable(true);
            int position = 1;
            for (int n : order)
                if (n != d.number && find(n)->decl.kind == Kind::Radio && find(n)->decl.parent == d.parent)
                    ++position;
            c.radioValue = d.value != 0 ? d.value : position;
            if (g && g->group) g->group->addButton(b, c.radioValue);
            c.widget = b;
            break;
        }
        case Kind::Check:
            c.widget = new QCheckBox(text, parent);
            break;
        case Kind::Image: {
            if (d.flags & kScrolled) {
                auto* area = new QScrollArea(parent);
                area->setWidgetResizable(false);
                area->setBackgroundRole(QPalette::Base);  // white around a page
                area->setWidget(new PictureLabel(area));
                c.widget = area;
                break;
            }
            auto* p = new PictureLabel(parent);
            p->setCentred((d.flags & kCentred) != 0);
            c.widget = p;
            break;
        }
        case Kind::Box:
            c.widget = new QGroupBox(text, parent);
            c.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            break;
        case Kind::Panel: {
            auto* f = new QFrame(parent);
            f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            f->setAttribute(Qt::WA_TransparentForMouseEvents);
            c.widget = f;
            break;
        }
        case Kind::Progress: {
            auto* p = new QProgressBar(parent);
            p->setRange(0, 100);
            p->setValue(0);
            p->setTextVisible(false);
            c.widget = p;
            break;
        }
        case Kind::Spin: {
            auto* s = new QSpinBox(parent);
            s->setRange(0, 9999);
            c.widget = s;
            break;
        }
        case Kind::StatusBar: {
            QStatusBar* sb = top->statusBar();
            int zones = std::max(1, d.value);
            for (int z = 0; z < zones; ++z) {
                auto* l = new QLabel(sb);
                l->setTextFormat(Qt::PlainText);
                if (z == 0)
                    sb->addWidget(l, 1);
                else
                    sb->addPermanentWidget(l);
                statusZones.push_back(l);
            }
            break;
        }
    }
    if (c.widget && d.kind != Kind::Toolbar) {
        watch(c.widget, d.number);
        applyFont(c.widget, d.font);
        if (d.tip && *d.tip) c.widget->setToolTip(qs(d.tip));
        if (d.flags & kNoFocus) c.widget->setFocusPolicy(Qt::NoFocus);
        if (d.icon && *d.icon) {
            if (d.kind == Kind::Image)
                setPictureOf(c, d.icon);
            else if (auto* b = qobject_cast<QAbstractButton*>(c.widget.data()))
                b->setIcon(loadIcon(d.icon));
        }
        placeControl(c);
    }
    if (c.action && d.icon && *d.icon && d.kind == Kind::MenuItem) c.action->setIcon(loadIcon(d.icon));
    if (d.flags & kDisabled) {
        if (c.widget) c.widget->setEnabled(false);
        if (c.action) c.action->setEnabled(false);
    }
    connectControl(c);
}

void Window::Impl::placeControl(ControlState& c) {
    if (!c.widget) return;
    QWidget* w = c.widget;
    int x = units->toPixelsX(c.at.x), y = units->toPixelsY(c.at.y);
    QSize natural = w->sizeHint();
    if (c.decl.kind == Kind::Image) natural = PictureLabel::of(w)->naturalSize();
    int width = c.at.w > 0 ? units->toPixelsX(c.at.w) : std::max(natural.width(), 1);
    int height = c.at.h > 0 ? units->toPixelsY(c.at.h) : std::max(natural.height(), 1);
    if ((decl->flags & kResizable) && w->parentWidget() == client) {
        // What the window has gained beyond its declared size goes to the controls made to grow.
        const int dw = std::max(0, client->width() - units->toPixelsX(unitsW));
        const int dh = std::max(0, client->height() - units->toPixelsY(unitsH));
        const unsigned f = c.decl.flags;
        if (f & kGrowWidth) width += dw;
        if (f & kGrowHeight) height += dh;
        if (f & kFollowBottom) y += dh;
        if (f & kFollowCentre) x += dw / 2;
    }
    w->setGeometry(x, y, width, height);
    fitText(c);
    // The toolbar's strip has no layout either: it is as wide as what sits on it.
    if (toolbarArea && w->parentWidget() == toolbarArea)
        toolbarArea->setMinimumWidth(std::max(toolbarArea->minimumWidth(), x + width + 2));
    // An icon-only button shows its icon as large as the button allows.
    if (auto* tb = qobject_cast<QToolButton*>(w); tb && tb->toolButtonStyle() == Qt::ToolButtonIconOnly) {
        int side = std::max(8, std::min(width, height) - 6);
        tb->setIconSize(QSize(side, side));
    }
    if (c.tabBar) {
        QSize hint = c.tabBar->sizeHint();
        c.tabBar->setGeometry(2, 0, std::max(1, width - 4), hint.height());
    }
    if (c.decl.kind == Kind::Box || c.decl.kind == Kind::Panel || c.decl.kind == Kind::Sheet ||
        c.decl.kind == Kind::Option)
        w->lower();  // frames sit behind what is declared on them
}

void Window::Impl::fitText(ControlState& c) {
    if (!(c.decl.flags & kShrinkToFit)) return;
    auto* l = qobject_cast<QLabel*>(c.widget.data());
    if (!l) return;
    const FontDecl& d = c.decl.font;
    QFont f = ((d.face && *d.face) || d.points > 0 || d.bold) ? fontFor(d) : top->font();
    const int room = l->width();
    while (f.pointSizeF() > 5.5 && QFontMetrics(f).horizontalAdvance(l->text()) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    l->setFont(f);
}

void Window::Impl::followClientSize() {
    constexpr unsigned kFollows = kGrowWidth | kGrowHeight | kFollowBottom | kFollowCentre;
    for (auto& [n, c] : controls)
        if (c.decl.flags & kFollows) placeControl(c);
}

void Window::Impl::fitWindow() {
    int w = decl->at.w, h = decl->at.h;
    if (w <= 0 || h <= 0) {
        int right = 0, bottom = 0;
        for (auto& [n, c] : controls) {
            if (!c.widget || c.widget->parentWidget() != client) continue;
            QRect g = c.widget->geometry();
            right = std::max(right, g.right() + 1);
            bottom = std::max(bottom, g.bottom() + 1);
        }
        if (w <= 0) w = units->toUnitsX(right) + 4;
        if (h <= 0) h = units->toUnitsY(bottom) + 4;
    }
    QSize px(units->toPixelsX(w), units->toPixelsY(h));
    unitsW = w;
    unitsH = h;
    if (decl->flags & kResizable) {
        // The client area holds controls placed by hand, with no layout to give a size hint: fix
        // its size while the window fits itself around it and its bars, then let it resize.
        client->setFixedSize(px);
        top->adjustSize();
        client->setMinimumSize(0, 0);
        client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        client->setFixedSize(px);
        top->adjustSize();
        top->setFixedSize(top->sizeHint());
    }
}

bool Window::Impl::effectivelyVisible(const ControlState& c) const {
    if (c.hidden) return false;
    const ControlState* p = find(c.decl.parent);
    int guard = 0;
    const ControlState* child = &c;
    while (p && guard++ < 64) {
        if (p->hidden) return false;
        if (p->decl.kind == Kind::Tab) {
            const ControlState* sheet = find(p->decl.parent);
            if (!sheet || !sheet->tabBar) return false;
            int cur = sheet->tabBar->currentIndex();
            if (cur < 0 || sheet->tabBar->tabData(cur).toInt() != p->decl.number) return false;
        }
        child = p;
        p = find(p->decl.parent);
    }
    (void)child;
    return true;
}

void Window::Impl::updateVisibility() {
    for (auto& [n, c] : controls) {
        bool v = effectivelyVisible(c);
        if (c.widget && c.decl.kind != Kind::Toolbar) c.widget->setVisible(v);
        if (c.action && c.decl.kind != Kind::Menu) c.action->setVisible(v);
        if (c.decl.kind == Kind::Menu && c.action) c.action->setVisible(v);
        if (c.decl.kind == Kind::Toolbar && toolbar) toolbar->setVisible(v);
    }
}

ControlState* Window::Impl::find(int number) {
    if (number == 0) return nullptr;
    auto it = controls.find(number);
    return it == controls.end() ? nullptr : &it->second;
}

const ControlState* Window::Impl::find(int number) const {
    if (number == 0) return nullptr;
    auto it = controls.find(number);
    return it == controls.end() ? nullptr : &it->second;
}

}  // namespace quillery::ui
