// Finding the program's pictures by name: "LA.ICO" is the resource :/quillery/pictures/la-ico.svg.
// The pictures are drawn as SVG and rendered at the size asked for.
#include "platform/ui/resources.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library must be registered by name from outside any namespace.
static void initQuilleryResources() { Q_INIT_RESOURCE(quillery); }

namespace quillery::ui {

std::optional<QString> findResource(std::string_view name) {
    static const bool registered = (initQuilleryResources(), true);
    (void)registered;
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    QString key = QString::fromUtf8(name.data(), static_cast<int>(name.size())).trimmed().toLower();
    key.replace(QLatin1Char('.'), QLatin1Char('-'));
    QString path = QStringLiteral(":/quillery/pictures/") + key + QStringLiteral(".svg");
    if (QFile::exists(path)) return path;
    return std::nullopt;
}

QImage resourceImage(std::string_view name, int sizePixels) {
    std::optional<QString> path = findResource(name);
    if (!path) return {};
    QSvgRenderer renderer(*path);
    if (!renderer.isValid()) return {};
    QSize size = renderer.defaultSize();
    if (sizePixels > 0) size = size.scaled(sizePixels, sizePixels, Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    return image;
}

}  // namespace quillery::ui
