// Page pictures on disk and their replay on any paged device.
#include "platform/reporting/page_set.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/files/file_io.h"

namespace quillery::reporting {

namespace {

bool loadPage(const std::string& file, QPicture& pic) { return pic.load(QString::fromStdString(file)); }

}  // namespace

PageSet::PageSet(PaperSize paper) : m_paper(paper) {
    QTemporaryDir dir(QDir::tempPath() + "/quillery-pages-XXXXXX");
    if (!dir.isValid()) return;
    dir.setAutoRemove(false);  // removed by the destructor, with its pages
    m_folder = dir.path().toStdString();
}

PageSet::~PageSet() {
    if (!m_folder.empty()) QDir(QString::fromStdString(m_folder)).removeRecursively();
}

OutputResult PageSet::addPage(const QPicture& page) {
    if (!ok()) return {false, "Can't make a folder for the report's pages"};
    std::string file = m_folder + "/page" + std::to_string(m_files.size() + 1) + ".pic";
    QFile out(QString::fromStdString(file));
    if (!out.open(QIODevice::WriteOnly) || out.write(page.data(), page.size()) != page.size() ||
        !out.flush()) {
        out.remove();
        return {false, "Can't write page " + std::to_string(m_files.size() + 1) +
                           " of the report: " + out.errorString().toStdString()};
    }
    m_files.push_back(std::move(file));
    return {};
}

bool PageSet::drawPage(int i, QPainter& painter, const QRectF& target) const {
    if (i < 0 || i >= count()) return false;
    QPicture pic;
    if (!loadPage(m_files[static_cast<size_t>(i)], pic)) return false;
    painter.save();
    painter.translate(target.topLeft());
    // A picture played on a device of another resolution is scaled by the ratio of the two;
    // that ratio is taken back out so that only the sheet-to-target scale remains.
    const double dpiX = double(pic.logicalDpiX()) / painter.device()->logicalDpiX();
    const double dpiY = double(pic.logicalDpiY()) / painter.device()->logicalDpiY();
    painter.scale(target.width() / m_paper.widthMils * dpiX, target.height() / m_paper.heightMils * dpiY);
    painter.drawPicture(0, 0, pic);
    painter.restore();
    return true;
}

OutputResult replayPages(const PageSet& pages, int first, int last, QPagedPaintDevice& device) {
    first = std::max(first, 1);
    last = std::min(last, pages.count());
    if (first > last) return {false, "There are no pages to print"};
    QPainter painter;
    if (!painter.begin(&device)) return {false, "Can't start printing"};
    for (int p = first; p <= last; ++p) {
        if (p > first && !device.newPage()) {
            painter.end();
            return {false, "Can't start page " + std::to_string(p)};
        }
        QPicture pic;
        if (!loadPage(pages.pageFile(p - 1), pic)) {
            painter.end();
            return {false, "Can't read back page " + std::to_string(p) + " of the report"};
        }
        painter.save();
        // Playing a picture scales it by device resolution over picture resolution already; what
        // is left is the picture's own units per thousandth of an inch.
        painter.scale(pic.logicalDpiX() / 1000.0, pic.logicalDpiY() / 1000.0);
        painter.drawPicture(0, 0, pic);
        painter.restore();
    }
    if (!painter.end()) return {false, "Printing failed"};
    return {};
}

OutputResult writePdf(const PageSet& pages, int first, int last, const std::string& path) {
    // Made whole in memory first, then written and synced beside the old file, which it replaces
    // in one step only when all of it is on disk.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QSizeF(pages.paper().widthMils / 1000.0, pages.paper().heightMils / 1000.0),
                                  QPageSize::Inch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (OutputResult r = replayPages(pages, first, last, pdf); !r.ok) return r;
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return {false, "Can't write " + path + ": " + file.errorString().toStdString()};
    if (!files::writeAll(file.handle(), std::string_view(bytes.constData(), size_t(bytes.size()))) ||
        files::sync(file.handle()) != 0) {
        const int err = errno;
        file.cancelWriting();
        return {false, "Can't write " + path + ": " + std::strerror(err)};
    }
    if (!file.commit()) return {false, "Can't write " + path + ": " + file.errorString().toStdString()};
    return {};
}

}  // namespace quillery::reporting
