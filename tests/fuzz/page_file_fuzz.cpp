// Feeds arbitrary bytes to the reading back of a report's page, as the preview and the PDF writer
// read the page file: unpacked (a zstd frame) and its drawing steps checked, or, since few
// mutations get past the frame's checksum, taken as unpacked steps as they are. Bytes that are no
// page are refused with a reason; a page that is one is drawn. Never a crash, a hang or an
// allocation beyond what the bytes imply.
//
// The first byte says how many fonts (its low two bits) and pictures (the next bit) the report
// has; the rest is the page.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/reporting/page_record.h"

using namespace quillery::reporting;

namespace {

const PageResources& resources(int fonts, int pictures) {
    static PageResources all[4][2];
    static bool made = false;
    if (!made) {
        made = true;
        QImage picture(3, 3, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        for (int f = 0; f < 4; ++f)
            for (int p = 0; p < 2; ++p) {
                for (int i = 0; i < f; ++i) {
                    QFont font(i % 2 ? "Liberation Serif" : "Liberation Sans");
                    font.setPixelSize(100 + 40 * i);
                    all[f][p].font(font, qRgb(0, 0, 0));
                }
                if (p) all[f][p].image(picture);
            }
    }
    return all[fonts][pictures];
}

// Checks the steps and draws them when they are a page; a refusal must say why.
void readSteps(std::string_view steps, const PageResources& r) {
    const std::string problem = checkPage(steps, r);
    if (!problem.empty()) return;
    QImage sheet(85, 110, QImage::Format_RGB32);
    QPainter painter(&sheet);
    painter.scale(0.01, 0.01);
    drawPageSteps(steps, r, painter);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QGuiApplication app(*argc, *argv);  // fonts for the texts drawn
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const PageResources& r = resources(data[0] & 3, (data[0] >> 2) & 1);
    const std::string_view page(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string steps, problem;
    if (unpackPage(page, steps, problem)) {
        if (steps.size() > kMaxPageBytes) __builtin_trap();
        readSteps(steps, r);
    } else if (problem.empty()) {
        __builtin_trap();  // refused without a reason
    }
    readSteps(page, r);
    return 0;
}
