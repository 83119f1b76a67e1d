// Files dragged from the desktop onto a window that takes them: the drag is accepted over any of
// its controls and the drop queues Dropped, naming the control under the pointer.
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "platform/ui/window_impl.h"

namespace quillery::ui {

namespace {

std::vector<std::string> localFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    return files;
}

}  // namespace

bool Window::Impl::handleDrop(QObject* o, QDropEvent* e) {
    if (!(decl->flags & kTakesFiles) || closed) return false;
    std::vector<std::string> files = localFiles(e->mimeData());
    if (files.empty()) return false;
    e->acceptProposedAction();
    if (e->type() != QEvent::Drop) return true;
    // A control that does not take drops itself (a picture) leaves them to the window around it.
    int control = ownerOf(o);
    if (auto* w = qobject_cast<QWidget*>(o); control == 0 && w)
        if (QWidget* under = w->childAt(e->position().toPoint())) control = ownerOf(under);
    drops.push_back(std::move(files));
    queueEvent({Event::Dropped, control});
    return true;
}

Event Window::Impl::handOut() {
    Event e = queue.front();
    queue.pop_front();
    if (e.type == Event::CloseWindow) closing = true;
    if (e.type == Event::Dropped && !drops.empty()) {
        dropped = std::move(drops.front());
        drops.pop_front();
    }
    return e;
}

const std::vector<std::string>& Window::droppedFiles() const { return m_impl->dropped; }

}  // namespace quillery::ui
