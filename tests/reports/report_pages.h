// Finished reports for the window tests: a page set of n Letter pages, page p reading "Page p"
// in large type, as a report engine would have recorded them.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <memory>
#include <string>

#include "platform/reporting/page_set.h"

namespace quillery::reports {

inline std::unique_ptr<reporting::PageSet> numberedPages(int n) {
    auto pages = std::make_unique<reporting::PageSet>();
    QFont f("Liberation Sans");
    f.setPixelSize(24 * 1000 / 72);
    reporting::PageRecorder page(pages->resources());
    for (int p = 1; p <= n; ++p) {
        page.setFont(f, qRgb(0, 0, 0));
        page.text(QPointF(1000, 1000 + QFontMetricsF(f).ascent()), QString("Page %1").arg(p));
        page.frame(QRectF(1000, 2000, 6500, 8000));
        if (!pages->addPage(page.take()).ok) return nullptr;
    }
    return pages;
}

}  // namespace quillery::reports
