// Feeds arbitrary bytes to the picture decoder (Qt's readers, GraphicsMagick for PCX and WMF): it
// must give a picture or an empty one, never crash, hang or allocate without bound.
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

#include "platform/ui/picture_loader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);  // finds Qt's image format plugins
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QImage image = quillery::ui::decodePicture(bytes);
    if (!image.isNull() &&
        (static_cast<long long>(image.width()) * image.height() > quillery::ui::kMaxPicturePixels ||
         image.sizeInBytes() > quillery::ui::kMaxPictureBytes))
        __builtin_trap();
    return 0;
}
