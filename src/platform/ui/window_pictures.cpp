// Pictures in picture controls, and pop-up menus.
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

#include "platform/ui/picture_label.h"
#include "platform/ui/picture_loader.h"
#include "platform/ui/script.h"
#include "platform/ui/window_impl.h"

namespace quillery::ui {

namespace {
// Fills picture controls and runs a pop-up menu at the mouse pointer. Both picture setters work
// only on a control whose widget is a picture label: they record the name, the image and the page
// flag in the control's state, hand the drawing to the label, then place the control again. The
// menu is built from one string with bars between its items.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
}  // namespace

// ---- pictures ----

void Window::Impl::setPictureOf(ControlState& c, std::string_view name) {
    auto* p = PictureLabel::of(c.widget.data());
    if (!p) return;
    c.pictureName = std::string(name);
    c.page = false;
    // An empty name clears the picture: the label is given a null image.
    c.image = name.empty() ? QImage() : loadPicture(name);
    p->setImage(c.image);
    placeControl(c);
}

void Window::setPagePicture(int control, std::string_view path) {
    ControlState* c = m_impl->find(control);
    auto* p = c ? PictureLabel::of(c->widget.data()) : nullptr;
    if (!p) return;
    c->pictureName = std::string(path);
    // The raster image is dropped so that the state does not keep an earlier picture beside the
    // page.
    c->image = QImage();
    QPicture page = loadPagePicture(path);
    // A page that loads as null leaves the flag false, though its name stays recorded.
    c->page = !page.isNull();
    p->setPage(page);
    m_impl->placeControl(*c);
}

void Window::setPicture(int control, std::string_view picture) {
    if (ControlState* c = m_impl->find(control)) m_impl->setPictureOf(*c, picture);
}

std::pair<int, int> Window::pictureSize(int control) const {
    const ControlState* c = m_impl->find(control);
    auto* p = c ? PictureLabel::of(c->widget.data()) : nullptr;
    if (!p) return {0, 0};
    QSize s = p->naturalSize();
    return {toUnitsX(s.width()), toUnitsY(s.height())};
}

// ---- pop-up menu ----

int Window::popup(std::string_view items) {
    // While a script is current it supplies the answer, and no menu is shown.
    if (Script* s = Script::current()) return s->popup(items);
    QMenu menu(m_impl->top);
    std::vector<QAction*> choices;
    size_t pos = 0;
    // The test is <= so that an empty item after a final bar still counts: "A|" gives "A" and a
    // blank item. After the last item pos becomes size + 1, which ends the loop.
    while (pos <= items.size()) {
        size_t bar = items.find('|', pos);
        std::string_view item =
            items.substr(pos, bar == std::string_view::npos ? std::string_view::npos : bar - pos);
        pos = bar == std::string_view::npos ? items.size() + 1 : bar + 1;
        if (item == "-") {
            menu.addSeparator();
            continue;
        }
        bool checked = false, disabled = false;
        // The marks may come in either order, so "+~Print" is a ticked, greyed "Print".
        while (!item.empty() && (item.front() == '+' || item.front() == '~')) {
            (item.front() == '+' ? checked : disabled) = true;
            item.remove_prefix(1);
        }
        QAction* a = menu.addAction(qs(item));
        a->setCheckable(checked);
        a->setChecked(checked);
        a->setEnabled(!disabled);
        // Separators are not stored, so they take no number: in "Open|-|Close", Close returns 2.
        choices.push_back(a);
    }
    // A menu dismissed without a choice gives null, which matches no stored action and so returns
    // 0.
    QAction* chosen = menu.exec(QCursor::pos());
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i] == chosen) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace quillery::ui
