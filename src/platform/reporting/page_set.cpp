// Page pictures on disk and their replay on any paged device.
#include "platform/reporting/page_set.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/files/file_io.h"
#include "platform/reporting/page_folders.h"

namespace quillery::reporting {

namespace {

bool loadPage(const std::string& file, QPicture& pic) { return pic.load(QString::fromStdString(file)); }

// A page that could not be written is not left half made; the system's reason says why (a full
// disk says so).
OutputResult failedPage(const std::string& file, const std::string& number, int err) {
    ::unlink(file.c_str());
    return {false, "Can't write page " + number + " of the report: " + std::strerror(err)};
}

}  // namespace

PageSet::PageSet(PaperSize paper) : m_paper(paper) {
    removeDeadPageFolders();
    // A signal that ends the process finds the folder watched as soon as it exists.
    const TerminationHeld held;
    QTemporaryDir dir(QDir::tempPath() + "/" + kPageFolderMark + QString::number(::getpid()) + "-XXXXXX");
    if (!dir.isValid()) return;
    dir.setAutoRemove(false);  // removed by the destructor, with its pages
    m_folder = dir.path().toStdString();
    watchPageFolder(m_folder.c_str());
}

PageSet::~PageSet() {
    if (m_folder.empty()) return;
    QDir(QString::fromStdString(m_folder)).removeRecursively();
    unwatchPageFolder(m_folder.c_str());
}

OutputResult PageSet::addPage(const QPicture& page) {
    if (!ok()) return {false, "Can't make a folder for the report's pages"};
    const std::string number = std::to_string(m_files.size() + 1);
    std::string file = m_folder + "/page" + number + ".pic";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool written = fd >= 0 && files::writeAll(fd, std::string_view(page.data(), size_t(page.size())));
    const int err = errno;
    if (fd >= 0 && ::close(fd) != 0 && written) return failedPage(file, number, errno);
    if (!written) return failedPage(file, number, err);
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

namespace {

std::vector<int> pageList(const PageSet& pages, int first, int last) {
    std::vector<int> list;
    for (int p = std::max(first, 1); p <= std::min(last, pages.count()); ++p) list.push_back(p);
    return list;
}

// The PDF in the place of `path`, whole, or the old file as it was (files::replaceWhole).
OutputResult replaceFile(const std::string& path, std::string_view bytes, files::Links links) {
    const files::ReplaceResult r = files::replaceWhole(path, bytes, {links, false, 0666});
    if (r.kind == files::ReplaceResult::Kind::Failed)
        return {false, "Can't write " + path + ": " + std::strerror(r.err)};
    if (!r.ok()) return {false, r.message};
    return {};
}

}  // namespace

OutputResult replayPages(const PageSet& pages, int first, int last, QPagedPaintDevice& device) {
    return replayPages(pages, pageList(pages, first, last), device);
}

OutputResult replayPages(const PageSet& pages, const std::vector<int>& list, QPagedPaintDevice& device) {
    std::vector<int> shown;
    for (int p : list)
        if (p >= 1 && p <= pages.count()) shown.push_back(p);
    if (shown.empty()) return {false, "There are no pages to print"};
    QPainter painter;
    if (!painter.begin(&device)) return {false, "Can't start printing"};
    for (size_t i = 0; i < shown.size(); ++i) {
        const int p = shown[i];
        if (i > 0 && !device.newPage()) {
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

OutputResult writePdf(const PageSet& pages, int first, int last, const std::string& path, const PdfInfo& info,
                      files::Links links) {
    return writePdf(pages, pageList(pages, first, last), path, info, links);
}

OutputResult writePdf(const PageSet& pages, const std::vector<int>& list, const std::string& path,
                      const PdfInfo& info, files::Links links) {
    // Made whole in memory first, so that only a complete PDF goes to the disk.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        pdf.setTitle(QString::fromStdString(info.title));
        pdf.setCreator(QString::fromStdString(info.creator));
        pdf.setPageSize(QPageSize(QSizeF(pages.paper().widthMils / 1000.0, pages.paper().heightMils / 1000.0),
                                  QPageSize::Inch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (OutputResult r = replayPages(pages, list, pdf); !r.ok) return r;
    }
    return replaceFile(path, std::string_view(bytes.constData(), size_t(bytes.size())), links);
}

}  // namespace quillery::reporting
