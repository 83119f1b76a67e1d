// Recorded pages in one page file, and their drawing on any paged device.
#include "platform/reporting/page_set.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QIODevice>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <string_view>

#include "platform/files/file_io.h"
#include "platform/files/system_error_text.h"
#include "platform/reporting/page_folders.h"

namespace quillery::reporting {

namespace {

// A page that could not be written is not left half made; the system's reason says why (a full
// disk says so).
OutputResult failedPage(const std::string& number, int err) {
    return {false, "Can't write page " + number + " of the report: " + files::systemErrorText(err),
            err == ENOSPC || err == EDQUOT};
}

}  // namespace

PageSet::PageSet(PaperSize paper) : m_paper(paper) {
    removeDeadPageFolders();
    // A signal that ends the process finds the folder watched as soon as it exists.
    const TerminationHeld held;
    QTemporaryDir dir(QDir::tempPath() + "/" + kPageFolderMark + QString::number(::getpid()) + "-XXXXXX");
    const std::string cantMake =
        "Can't make a folder for the report's pages in " + QDir::tempPath().toStdString();
    if (!dir.isValid()) {
        m_problem = cantMake + ": " + dir.errorString().toStdString();
        return;
    }
    dir.setAutoRemove(false);  // removed by the destructor, with its pages
    m_folder = dir.path().toStdString();
    watchPageFolder(m_folder.c_str());
    m_fd = ::open((m_folder + "/pages").c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (m_fd < 0) m_problem = cantMake + ": " + files::systemErrorText(errno);
}

PageSet::~PageSet() {
    if (m_fd >= 0) ::close(m_fd);
    if (m_folder.empty()) return;
    QDir(QString::fromStdString(m_folder)).removeRecursively();
    unwatchPageFolder(m_folder.c_str());
}

OutputResult PageSet::addPage(std::string_view steps) {
    if (!ok()) return {false, m_problem};
    const std::string number = std::to_string(m_pages.size() + 1);
    const std::string packed = packPage(steps);
    if (packed.empty() || packed.size() > UINT32_MAX) return failedPage(number, EFBIG);
    if (::lseek(m_fd, off_t(m_end), SEEK_SET) < 0) return failedPage(number, errno);
    if (!files::writeAll(m_fd, packed)) {
        const int err = errno;
        m_refused = packed.size();
        // what did reach the file goes again, so that the file holds whole pages only
        if (::ftruncate(m_fd, off_t(m_end)) != 0) {
            // the rest stays unused: every page is read by its own place and size
        }
        return failedPage(number, err);
    }
    m_refused = 0;
    m_pages.push_back({m_end, uint32_t(packed.size())});
    m_end += packed.size();
    return {};
}

bool PageSet::readPage(int i, std::string& steps, std::string& problem) const {
    const auto cantRead = [&](const std::string& why) {
        problem = "Can't read back page " + std::to_string(i + 1) + " of the report: " + why;
        return false;
    };
    if (i < 0 || i >= count()) return cantRead("there is no such page");
    const Stored& at = m_pages[size_t(i)];
    std::string packed(at.size, '\0');
    for (size_t done = 0; done < packed.size();) {
        const ssize_t n = ::pread(m_fd, packed.data() + done, packed.size() - done, off_t(at.offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return cantRead(files::systemErrorText(errno));
        if (n == 0) return cantRead("the page file has been cut short");
        done += size_t(n);
    }
    std::string why;
    if (!unpackPage(packed, steps, why)) return cantRead(why);
    if (why = checkPage(steps, m_resources); !why.empty()) return cantRead(why);
    return true;
}

bool PageSet::drawPage(int i, QPainter& painter, const QRectF& target) const {
    std::string steps, problem;
    if (!readPage(i, steps, problem)) return false;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / m_paper.widthMils, target.height() / m_paper.heightMils);
    drawPageSteps(steps, m_resources, painter);
    painter.restore();
    return true;
}

namespace {

std::vector<int> pageList(const PageSet& pages, int first, int last) {
    std::vector<int> list;
    for (int p = std::max(first, 1); p <= std::min(last, pages.count()); ++p) list.push_back(p);
    return list;
}

// What became of a step of the replacement of `path`, in the program's words.
OutputResult replaced(const std::string& path, const files::ReplaceResult& r) {
    if (r.kind == files::ReplaceResult::Kind::Failed)
        return {false, "Can't write " + path + ": " + files::systemErrorText(r.err),
                r.err == ENOSPC || r.err == EDQUOT};
    if (!r.ok()) return {false, r.message};
    return {};
}

// The PDF as it is made, straight into the new file beside the target: written in large pieces,
// the first failure kept (the PDF writer itself does not look at what its writes return).
class PdfStream : public QIODevice {
  public:
    explicit PdfStream(int fd) : m_fd(fd) { open(QIODevice::WriteOnly); }
    // Writes what is held; false with error() set once any write has failed.
    bool flushAll() {
        if (m_err == 0 && !m_held.empty() && !files::writeAll(m_fd, m_held)) m_err = errno;
        m_held.clear();
        return m_err == 0;
    }
    int error() const { return m_err; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (m_err != 0) return -1;
        m_held.append(data, size_t(size));
        if (m_held.size() >= kPiece && !flushAll()) return -1;
        return size;
    }

  private:
    static constexpr size_t kPiece = 1 << 20;
    int m_fd;
    int m_err = 0;
    std::string m_held;
};

// The pages of `list` that are in the set, one sheet each, at true size; stops at the first page
// `stream` (when given) could not take.
OutputResult drawPages(const PageSet& pages, const std::vector<int>& list, QPagedPaintDevice& device,
                       PdfStream* stream) {
    std::vector<int> shown;
    for (int p : list)
        if (p >= 1 && p <= pages.count()) shown.push_back(p);
    if (shown.empty()) return {false, "There are no pages to print"};
    QPainter painter;
    if (!painter.begin(&device)) return {false, "Can't start printing"};
    std::string steps, problem;
    for (size_t i = 0; i < shown.size(); ++i) {
        const int p = shown[i];
        if (i > 0 && !device.newPage()) {
            painter.end();
            return {false, "Can't start page " + std::to_string(p)};
        }
        if (!pages.readPage(p - 1, steps, problem)) {
            painter.end();
            return {false, problem};
        }
        if (stream && stream->error() != 0) break;
        painter.save();
        painter.scale(device.logicalDpiX() / 1000.0, device.logicalDpiY() / 1000.0);
        drawPageSteps(steps, pages.resources(), painter);
        painter.restore();
    }
    if (!painter.end()) return {false, "Printing failed"};
    return {};
}

}  // namespace

OutputResult replayPages(const PageSet& pages, int first, int last, QPagedPaintDevice& device) {
    return replayPages(pages, pageList(pages, first, last), device);
}

OutputResult replayPages(const PageSet& pages, const std::vector<int>& list, QPagedPaintDevice& device) {
    return drawPages(pages, list, device, nullptr);
}

OutputResult writePdf(const PageSet& pages, int first, int last, const std::string& path, const PdfInfo& info,
                      files::Links links) {
    return writePdf(pages, pageList(pages, first, last), path, info, links);
}

OutputResult writePdf(const PageSet& pages, const std::vector<int>& list, const std::string& path,
                      const PdfInfo& info, files::Links links) {
    files::Replacement replacement;
    if (files::ReplaceResult r = replacement.claim(path, {links, false, 0666}); !r.ok())
        return replaced(path, r);
    const int fd = ::open(replacement.temp().c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return replaced(path, {files::ReplaceResult::Kind::Failed, errno, {}});
    OutputResult drawn;
    PdfStream stream(fd);
    {
        QPdfWriter pdf(&stream);
        pdf.setResolution(1200);
        pdf.setTitle(QString::fromStdString(info.title));
        pdf.setCreator(QString::fromStdString(info.creator));
        pdf.setPageSize(QPageSize(QSizeF(pages.paper().widthMils / 1000.0, pages.paper().heightMils / 1000.0),
                                  QPageSize::Inch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        drawn = drawPages(pages, list, pdf, &stream);
    }
    const bool written = stream.flushAll() && files::sync(fd) == 0;
    const int err = stream.error() != 0 ? stream.error() : errno;
    const bool closed = ::close(fd) == 0;
    if (!drawn.ok) return drawn;  // the replacement goes, and the target stays as it was
    if (!written || !closed)
        return replaced(path, {files::ReplaceResult::Kind::Failed, written ? errno : err, {}});
    return replaced(path, replacement.commit());
}

}  // namespace quillery::reporting
