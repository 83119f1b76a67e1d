// Finished reports for the window tests: a page set of n Letter pages, page p reading "Page p"
// in large type, as a report engine would have recorded them.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPicture>
#include <memory>
#include <string>

#include "platform/reporting/page_set.h"

namespace quillery::reports {

inline std::unique_ptr<reporting::PageSet> numberedPages(int n) {
    auto pages = std::make_unique<reporting::PageSet>();
    for (int p = 1; p <= n; ++p) {
        QPicture pic;
        QPainter painter(&pic);
        QFont f("Liberation Sans");
        f.setPixelSize(24 * 1000 / 72);
        painter.setFont(f);
        painter.drawText(QRect(1000, 1000, 6000, 500), Qt::AlignLeft | Qt::AlignTop,
                         QString("Page %1").arg(p));
        painter.drawRect(QRect(1000, 2000, 6500, 8000));
        painter.end();
        if (!pages->addPage(pic).ok) return nullptr;
    }
    return pages;
}

}  // namespace quillery::reports
