// A finished report: its pages, each recorded once as a page picture (QPicture file) in a
// temporary folder that the set owns, and the paper they were laid out on. The preview, the
// printer and the PDF writer all replay these recordings, so a PDF is exactly the print.
#pragma once

#include <QRectF>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/replacement.h"

class QPainter;
class QPicture;
class QPagedPaintDevice;

namespace quillery::reporting {

// A sheet of paper in thousandths of an inch (the unit of every report layout).
struct PaperSize {
    int widthMils = 8500;
    int heightMils = 11000;
    friend bool operator==(const PaperSize&, const PaperSize&) = default;
};
inline constexpr PaperSize kLetter{8500, 11000};

// What an output of pages came to. `message` says why in the program's words when !ok.
struct [[nodiscard]] OutputResult {
    bool ok = true;
    std::string message;
};

// Page pictures use one coordinate system: logical units are thousandths of an inch from the
// top-left corner of the paper. Fonts recorded into them are sized in those units
// (QFont::setPixelSize(points * 1000 / 72)), never in points, so a replay at any resolution
// keeps every text where the layout put it.
class PageSet {
  public:
    // Makes the temporary folder of the run (under the system's temporary folder, named with the
    // process id), after removing the folders of runs whose process has died. A set whose folder
    // could not be made is !ok() and refuses every page.
    explicit PageSet(PaperSize paper = kLetter);
    // Deletes the page files and their folder (page_folders.h: also when the process is ended).
    ~PageSet();
    PageSet(const PageSet&) = delete;
    PageSet& operator=(const PageSet&) = delete;

    bool ok() const { return !m_folder.empty(); }
    PaperSize paper() const { return m_paper; }
    int count() const { return static_cast<int>(m_files.size()); }
    // The file of page i (0-based): the entries of PRINTPREVIEWQUEUE.
    const std::string& pageFile(int i) const { return m_files.at(static_cast<size_t>(i)); }
    const std::string& folder() const { return m_folder; }

    // Writes the picture as the next page file and appends its path. Fails (disk full, folder
    // gone) with the reason; the set is unchanged then.
    OutputResult addPage(const QPicture& page);

    // Replays page i (0-based) into `target` (device coordinates of the painter), scaled so the
    // whole sheet fills the target rectangle. False when the page file cannot be read back.
    bool drawPage(int i, QPainter& painter, const QRectF& target) const;

  private:
    PaperSize m_paper;
    std::string m_folder;
    std::vector<std::string> m_files;
};

// Replays pages first..last (1-based, inclusive; both clamped to the set) onto a printer or a
// PDF writer, one sheet per page, at true size from the paper's top-left corner (a sheet of
// another size is neither scaled nor centred: positions in thousandths of an inch stay true).
// Fails when the device cannot be painted on or a page file cannot be read back.
OutputResult replayPages(const PageSet& pages, int first, int last, QPagedPaintDevice& device);
// The same for the pages listed (1-based entries of the set, in the order given; entries outside
// the set are left out). Fails as above, and when none of them is in the set.
OutputResult replayPages(const PageSet& pages, const std::vector<int>& list, QPagedPaintDevice& device);

// What a PDF file says of itself besides its pages.
struct PdfInfo {
    std::string title;    // the document's title; none when empty
    std::string creator;  // the program that made it; none when empty
};

// Writes pages first..last (or the pages of `list`) as a PDF file at `path` on the set's paper. The
// file is made whole in memory and replaces the target in one step (files::replaceWhole), so a
// failed run leaves no cut PDF and an older file of that name stays whole; a missing folder is not
// made. Only a regular file or a new name is written, and a link only by `links` (the window's file
// dialog has had the user confirm the name, so the window follows the user's own links). The
// message names `path` and the reason.
OutputResult writePdf(const PageSet& pages, int first, int last, const std::string& path,
                      const PdfInfo& info = {}, files::Links links = files::Links::FollowOwn);
OutputResult writePdf(const PageSet& pages, const std::vector<int>& list, const std::string& path,
                      const PdfInfo& info = {}, files::Links links = files::Links::FollowOwn);

}  // namespace quillery::reporting
