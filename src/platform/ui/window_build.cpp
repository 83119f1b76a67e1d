// Turning a window's declaration into Qt widgets: one widget per control, placed by layout units in
// the client area (or on the toolbar), menus in the menu bar, zones in the status bar.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "platform/ui/control_kind.h"
#include "platform/ui/picture_label.h"
#include "platform/ui/picture_loader.h"
#include "platform/ui/readable_colour.h"
#include "platform/ui/window_impl.h"

namespace quillery::ui {

using kinds::qs;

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

void Window::Impl::applyFont(ControlState& c, const FontDecl& f) const {
    if ((f.face && *f.face) || f.points > 0 || f.bold) c.widget->setFont(fontFor(f));
    c.colour = f.colour;
    applyColour(c);
}

// A declared colour is drawn on the palette's backgrounds as they are now: where it would be hard
// to read there (a dark blue caption on a dark window), the palette's own text colour is used.
void Window::Impl::applyColour(ControlState& c) const {
    if (c.colour == kDefaultColour || !c.widget) return;
    // The desktop's palette as it is now, also while a change of it is still on its way to the
    // widgets; only the text colours are the widget's own, the rest follows the desktop.
    const QPalette desktop = QApplication::palette(c.widget);
    const QColor wanted(static_cast<int>((c.colour >> 16) & 0xFF), static_cast<int>((c.colour >> 8) & 0xFF),
                        static_cast<int>(c.colour & 0xFF));
    constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kTextOn[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button}};
    QPalette own;
    for (const auto& [text, background] : kTextOn)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            own.setColor(
                group, text,
                readableColour(wanted, desktop.color(group, background), desktop.color(group, text)));
    c.widget->setPalette(own);
}

void Window::Impl::recolour() {
    for (auto& [n, c] : controls) applyColour(c);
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
    top->setWindowTitle(translated(title));
    if (decl->icon && *decl->icon) top->setWindowIcon(loadIcon(decl->icon));
    client = new QWidget(top.data());
    client->installEventFilter(filter);
    top->setCentralWidget(client);
    if (decl->flags & kTakesFiles) {
        top->setAcceptDrops(true);
        client->setAcceptDrops(true);
    }
    for (const ControlDecl& d : decl->controls) createControl(d, true);
    linkPrompts();
    nameControls();
    markMenuLetters(0);
    for (int n : order)
        if (const ControlState* c = find(n); c && c->decl.kind == Kind::Menu) markMenuLetters(n);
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

namespace {

bool isCaption(const ControlState* c, const ControlDecl& of) {
    return c && qobject_cast<QLabel*>(c->widget.data()) &&
           (c->decl.kind == Kind::Text || c->decl.kind == Kind::Display) && c->decl.parent == of.parent;
}

// A check box or radio button that shows no text of its own has its caption beside it, after it.
bool captionedAfter(const ControlState& c) {
    auto* button = qobject_cast<QAbstractButton*>(c.widget.data());
    return button && button->text().isEmpty() && button->icon().isNull() &&
           (c.decl.kind == Kind::Check || c.decl.kind == Kind::Radio);
}

// What a screen reader says for a label's text: its "&" marks left out, a doubled one said once.
QString spoken(QString text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

}  // namespace

ControlState* Window::Impl::captionOf(size_t at) {
    ControlState* c = find(order[at]);
    if (!c || !c->widget) return nullptr;
    if (captionedAfter(*c)) {
        ControlState* after = at + 1 < order.size() ? find(order[at + 1]) : nullptr;
        return isCaption(after, c->decl) ? after : nullptr;
    }
    if (!isField(*c) && c->decl.kind != Kind::List) return nullptr;
    ControlState* before = at > 0 ? find(order[at - 1]) : nullptr;
    return isCaption(before, c->decl) ? before : nullptr;
}

// What a screen reader calls each control that shows no name of its own: a control with a
// declared name by that; a field or list by its caption (the text declared just before it, or
// for a bare check box the one just after it), which becomes its label (its buddy) and names it
// as it is now, renamed or shown anew; a button that shows only an icon by its tip.
void Window::Impl::nameControls() {
    for (size_t i = 0; i < order.size(); ++i) {
        ControlState* c = find(order[i]);
        if (!c || !c->widget) continue;
        const ControlDecl& d = c->decl;
        auto* button = qobject_cast<QAbstractButton*>(c->widget.data());
        if (ControlState* caption = captionOf(i)) {
            auto* label = static_cast<QLabel*>(caption->widget.data());
            if (c->widget->focusPolicy() != Qt::NoFocus) label->setBuddy(c->widget);
            caption->names = d.number;
            nameByCaption(*caption);
        }
        if (d.name && *d.name)
            setSpokenName(*c, translated(d.name));
        else if (button && button->text().isEmpty() && d.tip && *d.tip)
            setSpokenName(*c, translated(d.tip));
    }
}

void Window::Impl::nameByCaption(const ControlState& caption) {
    ControlState* field = find(caption.names);
    auto* label = qobject_cast<QLabel*>(caption.widget.data());
    if (!field || !field->widget || !label || (field->decl.name && *field->decl.name)) return;
    setSpokenName(*field, spoken(label->text()));
}

void Window::Impl::setSpokenName(ControlState& c, const QString& name) {
    if (!c.widget) return;
    c.widget->setAccessibleName(name);
    // A combo box is typed into through its own entry, and a scrolled picture shows its picture
    // inside a frame: a screen reader reaches the inner widget on its own.
    if (auto* combo = qobject_cast<QComboBox*>(c.widget.data()); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
    if (PictureLabel* picture = PictureLabel::of(c.widget); picture && picture != c.widget)
        picture->setAccessibleName(name);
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

void Window::Impl::createControl(const ControlDecl& d, bool declared) {
    // A declared text is the program's and shows in the user's language; a control made at run
    // time shows what it was given (a category's tab shows the category as it is written).
    const auto shown = [declared](const char* s) { return declared ? translated(s ? s : "") : kinds::qs(s); };
    auto [it, fresh] = controls.try_emplace(d.number);
    if (!fresh) return;  // a number used twice: the first declaration wins
    order.push_back(d.number);
    ControlState& c = it->second;
    c.decl = d;
    c.at = d.at;
    c.hidden = (d.flags & kHidden) != 0;
    c.picture = makePicture(d.picture ? d.picture : "");
    kindOps(d.kind).create(*this, c, parentWidgetFor(d), shown(d.text));
    if (c.widget && d.kind != Kind::Toolbar) {
        watch(c.widget, d.number);
        applyFont(c, d.font);
        if (d.tip && *d.tip) c.widget->setToolTip(shown(d.tip));
        if (d.flags & kNoFocus) c.widget->setFocusPolicy(Qt::NoFocus);
        if (d.icon && *d.icon) {
            if (d.kind == Kind::Image)
                setPictureOf(c, d.icon);
            else if (auto* b = qobject_cast<QAbstractButton*>(c.widget.data()))
                b->setIcon(loadIcon(d.icon));
        }
        placeControl(c);
    }
    if (d.flags & kDisabled) {
        if (c.widget) c.widget->setEnabled(false);
        if (c.action) c.action->setEnabled(false);
    }
    if (auto connect = kindOps(d.kind).connect) connect(*this, c);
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
    if (kindOps(c.decl.kind).traits & kSitsBehind) w->lower();  // frames sit behind what is declared on them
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
