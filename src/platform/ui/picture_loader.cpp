// Reading picture files safely. The path is checked to be a regular file before it is opened (a
// FIFO would block, a device could do anything), opened without blocking, read whole into memory
// with a size cap, and decoded from memory: Qt's readers for what they know, GraphicsMagick for PCX
// and WMF, with the coder named by us (never guessed from the name) and the declared sizes checked
// against one picture's share of memory before decoding.
#include "platform/ui/picture_loader.h"

#include <Magick++.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "platform/ui/resources.h"

namespace quillery::ui {

namespace {

QByteArray readRegularFile(const std::string& path) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return {};
    if (before.st_size <= 0 || before.st_size > kMaxPictureFileBytes) return {};
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {};
    struct stat now {};
    // The name may have been swapped for something else between stat and open.
    if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || now.st_size > kMaxPictureFileBytes) {
        ::close(fd);
        return {};
    }
    QByteArray data;
    data.resize(static_cast<qsizetype>(now.st_size));
    qsizetype got = 0;
    while (got < data.size()) {
        ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    data.truncate(got);
    return data;
}

bool tooLarge(long long w, long long h) { return w <= 0 || h <= 0 || w * h > kMaxPicturePixels; }

unsigned le16(const QByteArray& d, qsizetype at) {
    return static_cast<unsigned char>(d[at]) | unsigned(static_cast<unsigned char>(d[at + 1])) << 8;
}

// True when the GIF in `d` declares a logical screen or a frame (with its place on the screen) too
// large: the decoder sets up the whole screen before it reads a pixel, whatever the frames hold, so a
// few bytes can ask for gigabytes. A file that ends early or is not laid out as a GIF is left to the
// decoder, which refuses it.
bool gifDeclaresTooMuch(const QByteArray& d) {
    if (d.size() < 13 || !(d.startsWith("GIF87a") || d.startsWith("GIF89a"))) return false;
    if (tooLarge(le16(d, 6), le16(d, 8))) return true;
    auto skipColours = [&](qsizetype at, unsigned flags) {
        return at + (flags & 0x80 ? 3 << ((flags & 7) + 1) : 0);
    };
    auto skipBlocks = [&](qsizetype at) {
        while (at < d.size() && d[at] != 0) at += 1 + static_cast<unsigned char>(d[at]);
        return at + 1;
    };
    qsizetype at = skipColours(13, static_cast<unsigned char>(d[10]));
    while (at < d.size()) {
        const unsigned char kind = static_cast<unsigned char>(d[at]);
        if (kind == 0x21 && at + 1 < d.size()) {  // an extension: its label, then blocks
            at = skipBlocks(at + 2);
        } else if (kind == 0x2C && at + 10 <= d.size()) {  // a frame: place, size, colours, data
            if (tooLarge(le16(d, at + 1) + le16(d, at + 5), le16(d, at + 3) + le16(d, at + 7))) return true;
            at = skipBlocks(skipColours(at + 10, static_cast<unsigned char>(d[at + 9])) + 1);
        } else {
            return false;  // the trailer, or something the decoder judges
        }
    }
    return false;
}

QImage readWithQt(const QByteArray& data) {
    static std::once_flag once;
    // Qt's own ceiling on what a reader allocates. It weighs a JPEG at its full size even when it is
    // decoded scaled down, so it lies above one picture's share; the sizes are checked against that
    // share here, before any reading.
    std::call_once(once, [] { QImageReader::setAllocationLimit(512); });
    if (gifDeclaresTooMuch(data)) return {};
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) return {};
    QByteArray format = reader.format().toLower();
    if (format == "svg" || format == "svgz") return {};  // a book's picture is a raster file
    QSize s = reader.size();
    if (s.isValid() && tooLarge(s.width(), s.height())) {
        // A photograph larger than that is shown at the largest size that fits, where its reader
        // can decode it that way without the whole size in memory.
        if (format != "jpeg" && format != "jpg") return {};
        if (!reader.supportsOption(QImageIOHandler::ScaledSize) || s.width() <= 0 || s.height() <= 0)
            return {};
        const double shrink = std::sqrt(double(kMaxPicturePixels) / (double(s.width()) * s.height()));
        const QSize fitted(std::max(1, int(s.width() * shrink)), std::max(1, int(s.height() * shrink)));
        reader.setScaledSize(fitted);
    }
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

// Which GraphicsMagick coder reads these bytes, by their first bytes; empty when neither.
std::string magickFor(const QByteArray& d) {
    auto b = [&](int i) { return i < d.size() ? static_cast<unsigned char>(d[i]) : 0u; };
    if (b(0) == 0x0A && b(1) <= 5 && b(2) <= 1 && (b(3) == 1 || b(3) == 2 || b(3) == 4 || b(3) == 8))
        return "PCX";
    if (b(0) == 0xD7 && b(1) == 0xCD && b(2) == 0xC6 && b(3) == 0x9A) return "WMF";
    if ((b(0) == 1 || b(0) == 2) && b(1) == 0 && b(2) == 9 && b(3) == 0) return "WMF";
    return {};
}

QImage readWithMagick(const QByteArray& data, const std::string& magick) {
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, kMaxPicturePixels);
    });
    try {
        Magick::Blob blob(data.constData(), static_cast<size_t>(data.size()));
        Magick::Image probe;
        probe.magick(magick);
        try {
            probe.ping(blob);
        } catch (const Magick::Warning&) {
        }
        if (tooLarge(probe.columns(), probe.rows())) return {};
        Magick::Image image;
        try {
            image.read(blob, Magick::Geometry(), magick);
        } catch (const Magick::Warning&) {
        }
        long long w = image.columns(), h = image.rows();
        if (tooLarge(w, h)) return {};
        QImage out(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGBA8888);
        if (out.isNull()) return {};
        for (int y = 0; y < out.height(); ++y)
            image.write(0, y, static_cast<unsigned>(w), 1, "RGBA", Magick::CharPixel, out.scanLine(y));
        return out;
    } catch (...) {
        return {};  // damaged files end here; GraphicsMagick reports them by exception
    }
}

}  // namespace

QImage loadPictureFile(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return {};
    return decodePicture(readRegularFile(std::string(path)));
}

QImage decodePicture(const QByteArray& data) {
    if (data.isEmpty() || data.size() > kMaxPictureFileBytes) return {};
    QImage image = readWithQt(data);
    if (!image.isNull()) return image;
    std::string magick = magickFor(data);
    if (magick.empty()) return {};
    return readWithMagick(data, magick);
}

QPicture loadPagePicture(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return QPicture();
    QByteArray data = readRegularFile(std::string(path));
    if (data.size() < 4 || !data.startsWith("QPIC")) return QPicture();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QPicture page;
    if (!page.load(&buffer)) return QPicture();  // checks the header and the checksum of what follows
    return page;
}

QImage loadPicture(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos)
        if (findResource(nameOrPath)) return resourceImage(nameOrPath);
    return loadPictureFile(nameOrPath);
}

QIcon loadIcon(std::string_view nameOrPath) {
    QIcon icon;
    if (nameOrPath.find('/') == std::string_view::npos && findResource(nameOrPath)) {
        for (int size : {16, 24, 32, 48, 64})
            icon.addPixmap(QPixmap::fromImage(resourceImage(nameOrPath, size)));
        return icon;
    }
    QImage image = loadPictureFile(nameOrPath);
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace quillery::ui
