// A Window's life: open, the accept() loop (a nested Qt event loop, or the test script when one is
// installed), close; and posting events.
#include "platform/ui/window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/picture_loader.h"
#include "platform/ui/script.h"
#include "platform/ui/translation.h"
#include "platform/ui/window_impl.h"

namespace quillery::ui {

namespace {
// Windows open now, innermost last: a dialog sits over the window it was opened from.
std::vector<Window::Impl*>& openWindows() {
    static std::vector<Window::Impl*> windows;
    return windows;
}
}  // namespace

Window::Window(const WindowDecl& decl) : m_impl(std::make_unique<Impl>()) {
    m_impl->owner = this;
    m_impl->decl = &decl;
    // A program of declared windows ends by returning from its procedure, not when Qt sees the
    // last window go (a splash window closing before the main window opens).
    QApplication::setQuitOnLastWindowClosed(false);
    m_impl->build();
    QObject::connect(&m_impl->timer, &QTimer::timeout, m_impl->client, [impl = m_impl.get()] {
        impl->queueEvent({Event::Timer, 0});
    });
}

Window::~Window() {
    auto& open = openWindows();
    std::erase(open, m_impl.get());
    m_impl->closed = true;
    m_impl->timer.stop();
    // Hiding moves the focus out of a field; what it held must not reach variables that may be
    // gone already (the procedure's state is often destroyed before its window).
    ++m_impl->quiet;
    if (m_impl->top) {
        m_impl->top->hide();
        delete m_impl->top.data();
    }
}

void Window::open() {
    Impl& d = *m_impl;
    if (d.opened) return;
    d.opened = true;
    auto& open = openWindows();
    if (!(d.decl->flags & kMainWindow)) {
        if (!open.empty() && open.back()->top) {
            Qt::WindowFlags f = d.top->windowFlags();
            d.top->setParent(open.back()->top.data(), f);
        }
        d.top->setWindowModality(Qt::ApplicationModal);
    }
    open.push_back(&d);
    if (d.decl->flags & kCentre) centre();
    {
        Impl::Quiet q(d);
        d.top->show();
    }
    d.queueEvent({Event::OpenWindow, 0});
}

std::optional<Event> Window::accept() {
    Impl& d = *m_impl;
    if (d.closing && !d.closed) {
        d.closed = true;
        d.timer.stop();
        d.top->hide();
        std::erase(openWindows(), &d);
        return std::nullopt;
    }
    if (!d.opened || d.closed) return std::nullopt;
    while (d.queue.empty()) {
        if (Script* s = Script::current()) {
            QCoreApplication::processEvents();
            if (!d.queue.empty()) break;
            // A working window's next slice comes with its tick, however long the last one took on
            // a busy machine; the script acts on it only when its next step is for this window.
            if (d.working && d.timer.isActive() && !s->nextStepIsFor(*this)) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                continue;
            }
            s->serve(*this);
            QCoreApplication::processEvents();
            continue;
        }
        QEventLoop loop;
        d.loop = &loop;
        loop.exec();
        d.loop = nullptr;
    }
    return d.handOut();
}

std::optional<Event> Window::poll() {
    Impl& d = *m_impl;
    if (!d.opened || d.closed || d.closing) return std::nullopt;
    QCoreApplication::processEvents();
    if (d.queue.empty())
        if (Script* s = Script::current(); s && s->serveIfNext(*this)) QCoreApplication::processEvents();
    if (d.queue.empty()) return std::nullopt;
    return d.handOut();
}

void Window::close() {
    if (!m_impl->closed) m_impl->queueEvent({Event::CloseWindow, 0});
}

void Window::cancelClose() {
    if (!m_impl->closed) m_impl->closing = false;
}

void Window::post(Event e) { m_impl->queueEvent(e); }

bool Window::isOpen() const { return m_impl->opened && !m_impl->closed; }

void Window::setTitle(std::string_view title) {
    m_impl->title = std::string(title);
    m_impl->top->setWindowTitle(QString::fromUtf8(title.data(), static_cast<int>(title.size())));
}

void Window::setOwnTitle(std::string_view title) {
    m_impl->title = std::string(title);
    m_impl->top->setWindowTitle(translated(title));
}

std::string Window::title() const { return m_impl->title; }

void Window::setIcon(std::string_view picture) { m_impl->top->setWindowIcon(loadIcon(picture)); }

void Window::setSize(int w, int h) {
    Impl& d = *m_impl;
    Impl::Quiet q(d);
    QSize px(d.units->toPixelsX(w), d.units->toPixelsY(h));
    d.unitsW = w;
    d.unitsH = h;
    QSize extra = d.top->size() - d.client->size();
    if (d.decl->flags & kResizable) {
        d.top->resize(px + extra);
    } else {
        d.client->setFixedSize(px);
        d.top->setFixedSize(px + extra);
    }
}

Rect Window::geometry() const {
    Impl& d = *m_impl;
    QPoint p = d.top->pos();
    // The size as set, unless the user has resized the window since: pixels back to units may
    // be one unit off.
    int w =
        d.client->width() == d.units->toPixelsX(d.unitsW) ? d.unitsW : d.units->toUnitsX(d.client->width());
    int h =
        d.client->height() == d.units->toPixelsY(d.unitsH) ? d.unitsH : d.units->toUnitsY(d.client->height());
    return {d.units->toUnitsX(p.x()), d.units->toUnitsY(p.y()), w, h};
}

void Window::setMinimumSize(int w, int h) {
    Impl& d = *m_impl;
    d.client->setMinimumSize(d.units->toPixelsX(w), d.units->toPixelsY(h));
}

void Window::centre() {
    Impl& d = *m_impl;
    if (QWidget* over = d.top->parentWidget()) {
        QRect frame = d.top->frameGeometry();
        frame.moveCenter(over->window()->frameGeometry().center());
        // Over a window near the screen's edge, the window still opens on the screen.
        if (QScreen* screen = over->screen()) {
            const QRect area = screen->availableGeometry();
            frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
            frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
        }
        d.top->move(frame.topLeft());
        return;
    }
    centreOnScreen();
}

void Window::centreOnScreen() {
    Impl& d = *m_impl;
    QScreen* screen = d.top->screen() ? d.top->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = d.top->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    d.top->move(frame.topLeft());
}

std::pair<int, int> Window::place() const {
    const QPoint p = m_impl->top->frameGeometry().topLeft();
    return {p.x(), p.y()};
}

bool Window::moveIntoScreen(int x, int y) {
    Impl& d = *m_impl;
    QRect frame = d.top->frameGeometry();
    frame.moveTopLeft(QPoint(x, y));
    for (QScreen* screen : QGuiApplication::screens()) {
        if (!screen->availableGeometry().contains(frame)) continue;
        Impl::Quiet q(d);
        d.top->move(x, y);
        return true;
    }
    return false;
}

std::pair<int, int> Window::screenArea() const {
    const Impl& d = *m_impl;
    QScreen* screen = d.top && d.top->screen() ? d.top->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {0, 0};
    QRect area = screen->availableGeometry();
    return {toUnitsX(area.width()), toUnitsY(area.height())};
}

void Window::setTimer(int hundredths) {
    Impl& d = *m_impl;
    d.working = false;
    d.timerHundredths = std::max(0, hundredths);
    if (d.timerHundredths == 0)
        d.timer.stop();
    else
        d.timer.start(d.timerHundredths * 10);
}

void Window::setWorkTimer(int hundredths) {
    setTimer(hundredths);
    m_impl->working = m_impl->timer.isActive();
}

int Window::timer() const { return m_impl->timerHundredths; }

void Window::alert(int key, int control) { m_impl->alerts.insert({control, key}); }
void Window::unalert(int key, int control) { m_impl->alerts.erase({control, key}); }

QWidget* Window::widget() const { return m_impl->top.data(); }
const WindowDecl& Window::decl() const { return *m_impl->decl; }

int Window::toPixelsX(int units) const { return m_impl->units->toPixelsX(units); }
int Window::toPixelsY(int units) const { return m_impl->units->toPixelsY(units); }
int Window::toUnitsX(int pixels) const { return m_impl->units->toUnitsX(pixels); }
int Window::toUnitsY(int pixels) const { return m_impl->units->toUnitsY(pixels); }

}  // namespace quillery::ui
