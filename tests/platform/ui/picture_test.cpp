// Loading pictures of every format the books may name, and refusing what is not a picture file
// (missing, a directory, a FIFO, a device, damaged, or claiming enormous dimensions) at once.
#include <Magick++.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImageWriter>
#include <QPainter>
#include <QPicture>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/picture_loader.h"
#include "platform/ui/resources.h"
#include "platform/ui/window.h"
#include "support/temp_folder.h"
#include "test_app.h"

using namespace quillery::ui;
namespace fs = std::filesystem;

namespace {

// Writes picture files into a temporary folder, some through Magick++ or Qt and some byte by byte,
// and loads them back directly or through a Window's image control. Good files must come back with
// the right size or shape, bad ones as null images. The byte builders return vectors that
// writeBytes puts on disk, and they use put16 and put32 for little-endian fields. For files that
// claim or hold very many pixels, the process's peak memory is read before and after loading.
// Built-in pictures are looked up by name instead.
class PictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testApp();
        m_dir = m_folder.path();
    }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the caller loads the file. An empty vector still creates an empty file.
    void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream(path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // GoogleTest builds a new fixture for each test, so this member lasts exactly as long as the
    // test that uses its files.
    quillery::testing::TempFolder m_folder{"pictures"};
    fs::path m_dir;
};

// Low byte first: 1440 is 0x05A0 and is stored as A0 05. Bits above the sixteenth are dropped.
void put16(std::vector<uint8_t>& v, unsigned x) {
    v.push_back(static_cast<uint8_t>(x & 0xFF));
    v.push_back(static_cast<uint8_t>((x >> 8) & 0xFF));
}
// Low half first, so 20000 (0x4E20) becomes 20 4E 00 00.
void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// A one-inch by half-inch placeable metafile holding one rectangle.
std::vector<uint8_t> tinyWmf() {
    std::vector<uint8_t> v;
    put32(v, 0x9AC6CDD7);
    put16(v, 0);
    // Left, top, right and bottom of the picture. With the 1440 units to the inch that follow,
    // 1440 by 720 is one inch by half an inch.
    put16(v, 0), put16(v, 0), put16(v, 1440), put16(v, 720);
    put16(v, 1440);
    put32(v, 0);
    unsigned checksum = 0;
    // The checksum is the XOR of the ten 16-bit words written so far (4 + 2 + 8 + 2 + 4 = 20
    // bytes). A field added or changed above must stay within this range.
    for (size_t i = 0; i < 20; i += 2) checksum ^= static_cast<unsigned>(v[i] | (v[i + 1] << 8));
    put16(v, checksum);
    // Header: 9 words; records: window origin (5), window extent (5), rectangle (7), end (3).
    put16(v, 1), put16(v, 9), put16(v, 0x0300);
    // The total length in 16-bit words, 29 here. It has to be kept in step with the records below.
    put32(v, 9 + 5 + 5 + 7 + 3);
    put16(v, 0);
    // The size in words of the largest record, which is the rectangle.
    put32(v, 7);
    put16(v, 0);
    // A record is its own length in words (two words), a function number (one word) and its
    // parameters, so two parameters make 5.
    put32(v, 5), put16(v, 0x020B), put16(v, 0), put16(v, 0);
    // Parameters are stored in reverse, y before x: 720 is the height and 1440 the width.
    put32(v, 5), put16(v, 0x020C), put16(v, 720), put16(v, 1440);
    // Again in reverse: bottom 600, right 1300, top 100, left 100. Four parameters make 2 + 1 + 4
    // = 7 words.
    put32(v, 7), put16(v, 0x041B), put16(v, 600), put16(v, 1300), put16(v, 100), put16(v, 100);
    put32(v, 3), put16(v, 0);
    return v;
}

// A BMP header claiming 20000 x 20000 pixels, with no pixels after it.
std::vector<uint8_t> hugeBmpHeader() {
    std::vector<uint8_t> v{'B', 'M'};
    // File size, a reserved field and the offset of the pixels. Both numbers are 54, the 14-byte
    // file header plus the 40-byte info header, so the file ends where its pixels should begin.
    put32(v, 54), put32(v, 0), put32(v, 54);
    put32(v, 40), put32(v, 20000), put32(v, 20000);
    // One plane of 24 bits a pixel: 20000 x 20000 x 3 is 1.2 GB once decoded.
    put16(v, 1), put16(v, 24);
    // Fills the info header up to its 40 bytes: 16 are written above and six zeros of 4 bytes add
    // 24.
    for (int i = 0; i < 6; ++i) put32(v, 0);
    return v;
}

// A PCX header claiming 60000 x 60000 pixels.
std::vector<uint8_t> hugePcxHeader() {
    std::vector<uint8_t> v{0x0A, 5, 1, 8};
    // The corners are inclusive, so 0 to 59999 means 60000 pixels each way.
    put16(v, 0), put16(v, 0), put16(v, 59999), put16(v, 59999);
    put16(v, 72), put16(v, 72);
    // 16 bytes are written so far. The zeros up to 65 cover the palette and a reserved byte, which
    // puts the plane count at its fixed offset.
    v.resize(65, 0);
    v.push_back(3);  // planes
    put16(v, 60000);
    put16(v, 1);
    // A PCX header is 128 bytes long; the 72 bytes added next stand where the pixel data goes.
    v.resize(128, 0);
    v.resize(200, 0xC1);
    return v;
}

}  // namespace

TEST_F(PictureTest, ReadsEveryFormatABookMayName) {
    // Magick++ has to be initialised before its first image is made.
    Magick::InitializeMagick(nullptr);
    for (const char* format : {"GIF", "JPEG", "BMP", "PNG", "PCX"}) {
        Magick::Image sample(Magick::Geometry(8, 6), Magick::Color("red"));
        // The "PCX:" style of prefix makes Magick choose the format by that name instead of by the
        // file's extension.
        sample.write(std::string(format) + ":" + path(std::string("sample.") + format));
    }
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    ASSERT_TRUE(QImageWriter(QString::fromStdString(path("sample.ICO")), "ico").write(icon));
    writeBytes("sample.WMF", tinyWmf());

    struct Case {
        const char* file;
        int width, height;
    };
    for (Case c : {Case{"sample.GIF", 8, 6}, Case{"sample.JPEG", 8, 6}, Case{"sample.BMP", 8, 6},
                   Case{"sample.PNG", 8, 6}, Case{"sample.PCX", 8, 6}, Case{"sample.ICO", 16, 16}}) {
        QImage image = loadPictureFile(path(c.file));
        EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.file;
    }
    // A metafile is drawn at the device's resolution: it only has to come out with its shape.
    QImage wmf = loadPictureFile(path("sample.WMF"));
    ASSERT_FALSE(wmf.isNull());
    // 1440 by 720 gives 2.0; the tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(static_cast<double>(wmf.width()) / wmf.height(), 2.0, 0.1);
    // The name's extension plays no part: the contents decide.
    fs::copy_file(path("sample.PCX"), path("really-a-pcx.gif"));
    EXPECT_EQ(loadPictureFile(path("really-a-pcx.gif")).size(), QSize(8, 6));
}

TEST_F(PictureTest, WhatIsNotAPictureFileGivesAnEmptyPictureAtOnce) {
    // Nobody writes to this FIFO, so an ordinary blocking open for reading would wait for ever and
    // hang the test.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    writeBytes("empty.gif", {});
    writeBytes("garbage.jpg", std::vector<uint8_t>(300, 0x5A));
    // Starts like a real PCX header but stops after 6 of its 128 bytes.
    writeBytes("truncated.pcx", {0x0A, 5, 1, 8, 0, 0});
    std::vector<uint8_t> damaged = tinyWmf();
    // 40 bytes are the 22-byte placeable header and the 18-byte metafile header, so both are whole
    // but no record follows.
    damaged.resize(40);
    writeBytes("damaged.wmf", damaged);
    for (const std::string& p : {path("missing.gif"), m_dir.string(), path("fifo"), std::string("/dev/zero"),
                                 std::string("/dev/null"), path("empty.gif"), path("garbage.jpg"),
                                 path("truncated.pcx"), path("damaged.wmf"), std::string()}) {
        EXPECT_TRUE(loadPictureFile(p).isNull()) << p;
        EXPECT_TRUE(loadPicture(p).isNull()) << p;
    }
}

// A GIF of a few bytes whose logical screen (10,496 x 11,008, 115 megapixels) or whose one frame
// asks for far more memory than a picture may have; the pixel data is one pixel either way.
std::vector<uint8_t> gifBomb(bool screen) {
    std::vector<uint8_t> v{'G', 'I', 'F', '8', '9', 'a'};
    put16(v, screen ? 10496 : 1), put16(v, screen ? 11008 : 1);
    // The flag byte 0x80 announces a colour table of two entries; after two zero bytes come black
    // and white.
    v.insert(v.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255});  // two colours
    v.push_back(0x2C);
    // The frame's left, top, width and height. Without the large screen it claims 9000 x 9000, or
    // 81 megapixels, on a screen of one pixel.
    put16(v, 0), put16(v, 0), put16(v, screen ? 1 : 9000), put16(v, screen ? 1 : 9000);
    v.insert(v.end(), {0, 2, 2, 0x44, 0x01, 0, ';'});
    return v;
}

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the highest value reached so far and never falls, so a
    // difference of two readings shows only growth beyond the earlier peak.
    return usage.ru_maxrss;
}

TEST_F(PictureTest, EnormousDimensionsAreRefusedBeforeDecoding) {
    writeBytes("huge.bmp", hugeBmpHeader());
    writeBytes("huge.pcx", hugePcxHeader());
    writeBytes("screen.gif", gifBomb(true));
    writeBytes("frame.gif", gifBomb(false));
    const long before = peakKilobytes();
    for (const char* name : {"huge.bmp", "huge.pcx", "screen.gif", "frame.gif"}) {
        EXPECT_TRUE(loadPictureFile(path(name)).isNull()) << name;
        // The limit is 64 MB. Even the smallest claim here, the 81-megapixel frame, would need 324
        // MB at 4 bytes a pixel.
        EXPECT_LT(peakKilobytes() - before, 64 * 1024) << name << " was given the memory it asked for";
    }
}

// A photograph larger than one picture's share of memory is shown scaled down, not refused, and is
// never decoded whole.
TEST_F(PictureTest, AnOversizedPhotographIsDecodedScaledDown) {
    QImage photo(5000, 4000, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(QImageWriter(QString::fromStdString(path("photo.jpg")), "jpeg").write(photo));
    // Lets go of the 80,000,000 bytes of pixels (5000 x 4000 x 4) before the file is loaded.
    photo = QImage();
    const long before = peakKilobytes();
    const QImage shown = loadPictureFile(path("photo.jpg"));
#ifndef __SANITIZE_ADDRESS__  // the sanitizer keeps freed memory back, so the peak tells nothing there
    EXPECT_LT(peakKilobytes() - before, 72 * 1024) << "the whole photograph was decoded";
#else
    (void)before;
#endif
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(shown.sizeInBytes(), kMaxPictureBytes);
    // 5000 / 4000 is 1.25: scaling down must keep the proportions.
    EXPECT_NEAR(double(shown.width()) / shown.height(), 1.25, 0.01);
}

TEST_F(PictureTest, ProgramPicturesAreFoundByNameInAnyCase) {
    const char* names[] = {"book.ico",     "BOOK.ICO", "book.ICO",     "LA.ICO",      "B.ICO",
                           "KA.ico",       "Z.ICO",    "bookcopy.ICO", "cancel.ICO",  "cancel.ico",
                           "save.ICO",     "undo.ICO", "bookFind.ICO", "write.ico",   "aabook.ico",
                           "noimage.gif",  "Book.bmp", "BOOK.BMP",     "present.ico", "print.ico",
                           "pellmark.gif", "zoom.ico"};
    for (const char* n : names) {
        // The one name in the list that must not be found, so it skips the checks for the others.
        if (std::string(n) == "KA.ico") {
            EXPECT_FALSE(findResource(n)) << "the letter K is K.ICO";
            continue;
        }
        EXPECT_TRUE(findResource(n)) << n;
        EXPECT_FALSE(loadPicture(n).isNull()) << n;
        EXPECT_FALSE(loadIcon(n).isNull()) << n;
    }
    for (char c = 'B'; c <= 'Z'; ++c) EXPECT_TRUE(findResource(std::string(1, c) + ".ICO")) << c;
    EXPECT_FALSE(findResource("nothing.ico"));
    EXPECT_EQ(loadPicture("Book.bmp").size(), QSize(64, 64));
    // A name is not followed as a path, so one that climbs out with ".." finds nothing.
    EXPECT_FALSE(findResource("../pictures/book-ico.svg"));
}

TEST_F(PictureTest, PictureControlReportsItsNaturalSizeInLayoutUnits) {
    // Control 1 is declared without a width or height and takes them from its picture; control 2
    // has a fixed 60 by 80.
    constexpr static std::array kControls{
        ControlDecl{.number = 1, .kind = Kind::Image, .at = {10, 10}},
        ControlDecl{.number = 2,
                    .kind = Kind::Image,
                    .at = {100, 10, 60, 80},
                    .icon = "noimage.gif",
                    .flags = kCentred},
    };
    constexpr static WindowDecl kDecl{.title = "Pictures", .at = {0, 0, 200, 120}, .controls = kControls};
    Magick::InitializeMagick(nullptr);
    Magick::Image sample(Magick::Geometry(120, 90), Magick::Color("green"));
    sample.write("PCX:" + path("cover.pcx"));

    Window w(kDecl);
    w.setPicture(1, path("cover.pcx"));
    EXPECT_EQ(w.pictureSize(1), (std::pair{w.toUnitsX(120), w.toUnitsY(90)}));
    EXPECT_EQ(w.geometry(1).w, w.toUnitsX(120));        // no fixed size: the picture's own
    EXPECT_EQ(w.geometry(2), (Rect{100, 10, 60, 80}));  // fixed size stays
    EXPECT_NE(w.pictureSize(2).first, 0);
    w.setPicture(1, path("missing.gif"));
    // A picture that fails to load replaces the earlier one, and the size reported drops to zero.
    EXPECT_EQ(w.pictureSize(1), (std::pair{0, 0}));
}

TEST_F(PictureTest, PagePicturesAreShownAtTheirSizeAndScaled) {
    QPicture page;
    {
        // The painter must be destroyed before the page is saved, since a QPicture is complete
        // only when painting on it has ended; hence the inner block.
        QPainter p(&page);
        p.drawRect(0, 0, 199, 299);
        p.drawText(20, 40, "Page 1");
    }
    ASSERT_TRUE(page.save(QString::fromStdString(path("page1.pic"))));
    // Begins with the letters of a page picture but breaks off after three more bytes, so the
    // first letters alone must not be enough.
    writeBytes("not-a-page.pic", std::vector<uint8_t>{'Q', 'P', 'I', 'C', 1, 2, 3});
    EXPECT_FALSE(loadPagePicture(path("page1.pic")).isNull());
    EXPECT_TRUE(loadPagePicture(path("not-a-page.pic")).isNull());
    EXPECT_TRUE(loadPagePicture(m_dir.string()).isNull());

    constexpr static std::array kControls{ControlDecl{.number = 1, .kind = Kind::Image, .at = {5, 5}}};
    constexpr static WindowDecl kDecl{.title = "Preview", .at = {0, 0, 300, 300}, .controls = kControls};
    Window w(kDecl);
    w.setPagePicture(1, path("page1.pic"));
    auto [uw, uh] = w.pictureSize(1);
    EXPECT_EQ(uw, w.toUnitsX(page.boundingRect().width()));
    EXPECT_EQ(uh, w.toUnitsY(page.boundingRect().height()));
    w.setGeometry(1, {5, 5, uw / 2, uh / 2});  // a thumbnail
    EXPECT_EQ(w.geometry(1), (Rect{5, 5, uw / 2, uh / 2}));
    // Grabbing makes the widget paint itself, so the halved page really goes through the drawing
    // code.
    QImage shot = w.widget()->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    w.setPagePicture(1, path("not-a-page.pic"));
    EXPECT_EQ(w.pictureSize(1), (std::pair{0, 0}));
}
