// A finished report: its pages, each recorded once as its drawing steps (page_record.h), packed
// and appended to one page file in a temporary folder that the set owns, and the paper they were
// laid out on. The preview, the printer and the PDF writer all draw the pages from these steps,
// so a PDF is exactly the print.
#pragma once

#include <QRectF>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/replacement.h"
#include "platform/reporting/page_record.h"

class QPainter;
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
    bool outOfRoom = false;  // a page did not fit on the disk of the page folder (ENOSPC, EDQUOT)
};

// Recorded pages use one coordinate system: thousandths of an inch from the top-left corner of
// the paper. Fonts are sized in those units (QFont::setPixelSize(points * 1000 / 72)), never in
// points, so a page drawn at any resolution keeps every text where the layout put it.
class PageSet {
  public:
    // Makes the temporary folder of the run (under the system's temporary folder, $TMPDIR or
    // /tmp, named with the process id), after removing the folders of runs whose process has died.
    // A set whose folder could not be made is !ok() and refuses every page, naming the temporary
    // folder and the reason.
    explicit PageSet(PaperSize paper = kLetter);
    // Deletes the page file and its folder (page_folders.h: also when the process is ended).
    ~PageSet();
    PageSet(const PageSet&) = delete;
    PageSet& operator=(const PageSet&) = delete;

    bool ok() const { return m_fd >= 0; }
    PaperSize paper() const { return m_paper; }
    int count() const { return static_cast<int>(m_pages.size()); }
    const std::string& folder() const { return m_folder; }
    // The bytes the page file holds, and what it would hold had the last page refused been
    // written (the room a report that ran out of it needed so far).
    uint64_t storedBytes() const { return m_end; }
    uint64_t wantedBytes() const { return m_end + m_refused; }

    // The fonts and pictures the pages draw with; recorders of pages for this set add to them.
    PageResources& resources() { return m_resources; }
    const PageResources& resources() const { return m_resources; }

    // Packs the steps of a page (PageRecorder::take()) and appends them to the page file. Fails
    // (disk full, folder gone) with the reason; the set and its file are unchanged then.
    OutputResult addPage(std::string_view steps);

    // The steps of page i (0-based) read back into `steps`, checked against the set's resources.
    // False, with the reason in the program's words in `problem`, when the page cannot be read back
    // whole (the file was changed or cut underneath the program).
    bool readPage(int i, std::string& steps, std::string& problem) const;

    // Draws page i (0-based) into `target` (device coordinates of the painter), scaled so the
    // whole sheet fills the target rectangle. False, drawing nothing, when the page cannot be read
    // back.
    bool drawPage(int i, QPainter& painter, const QRectF& target) const;

  private:
    struct Stored {
        uint64_t offset;
        uint32_t size;
    };
    PaperSize m_paper;
    std::string m_folder;
    std::string m_problem;  // why the folder or its page file could not be made
    int m_fd = -1;          // the page file, open for appending and reading back
    uint64_t m_end = 0;
    uint64_t m_refused = 0;  // the packed size of the last page that could not be written
    std::vector<Stored> m_pages;
    PageResources m_resources;
};

// Replays pages first..last (1-based, inclusive; both clamped to the set) onto a printer or a
// PDF writer, one sheet per page, at true size from the paper's top-left corner (a sheet of
// another size is neither scaled nor centred: positions in thousandths of an inch stay true).
// Fails when the device cannot be painted on or a page cannot be read back.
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
// PDF is written as it is made into a new file beside the target, which replaces the target in one
// step once it is whole (files::Replacement), so a failed run leaves no cut PDF and an older file of
// that name stays whole; a missing folder is not
// made. Only a regular file or a new name is written, and a link only by `links` (the window's file
// dialog has had the user confirm the name, so the window follows the user's own links). The
// message names `path` and the reason.
OutputResult writePdf(const PageSet& pages, int first, int last, const std::string& path,
                      const PdfInfo& info = {}, files::Links links = files::Links::FollowOwn);
OutputResult writePdf(const PageSet& pages, const std::vector<int>& list, const std::string& path,
                      const PdfInfo& info = {}, files::Links links = files::Links::FollowOwn);

}  // namespace quillery::reporting
