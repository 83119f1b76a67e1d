// Barcodes on label sheets, proved by reading them back as a scanner would: the PDF that quillery-cli
// report writes is rendered at 300 dpi (pdftoppm) and every physical label of the stock is decoded
// with ZXing. Every label must give back its book's ISBN, and no ink may fall between the labels.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "isbn/isbn.h"
#include "store/book_record.h"
#include "support/collection_writer.h"
#include "support/temp_folder.h"

using namespace quillery;

namespace {

// Standard output of a shell command line made only of quoted words.
std::string output(const std::string& command) {
    std::string out;
    FILE* p = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    ::pclose(p);
    return out;
}

// The page rendered at 300 dpi, in grey, cropped to a rectangle given in thousandths of an inch.
std::string renderPart(const std::string& pdf, const std::string& stem, int x, int y, int w, int h) {
    const auto px = [](int mils) { return std::to_string(mils * 3 / 10); };
    output("pdftoppm -r 300 -gray -singlefile -x " + px(x) + " -y " + px(y) + " -W " + px(w) + " -H " +
           px(h) + " " + shellQuote(pdf) + " " + shellQuote(stem));
    return stem + ".pgm";
}

// What ZXing reads in an image: the texts of the barcodes it found. At 300 dpi there is no need to
// look at scaled-down copies (which also trips an assertion of ZXing 1.4 on tall Code 128 symbols).
std::vector<std::string> decoded(const std::string& image) {
    std::vector<std::string> texts;
    const std::string out = output("ZXingReader -noscale " + shellQuote(image));
    for (size_t at = out.find("Text:"); at != std::string::npos; at = out.find("Text:", at + 1)) {
        const size_t open = out.find('"', at), close = out.find('"', open + 1);
        texts.push_back(out.substr(open + 1, close - open - 1));
    }
    return texts;
}

// The darkest grey of a binary PGM (255 when there is no ink at all).
int darkest(const std::string& image) {
    std::ifstream in(image, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    in.get();
    int least = 255;
    for (char c; in.get(c);) least = std::min(least, int(static_cast<unsigned char>(c)));
    return least;
}

}  // namespace

TEST(BarcodeLabels, EveryLabelOfAnAddressSheetScansBackToItsIsbn) {
    ASSERT_FALSE(output("command -v pdftoppm ZXingReader").empty())
        << "scripts/install-deps.sh installs them";
    const quillery::testing::TempFolder folder("barcodes");
    // Thirty books, their ISBNs written every way a catalogue meets them.
    std::vector<store::BookRecord> books(30);
    std::vector<std::string> expected;
    for (int i = 0; i < 30; ++i) {
        std::string first12 = "97801" + std::to_string(1000000 + i * 7919);
        const std::string isbn13 = first12 + isbn::isbn13CheckDigit(first12);
        const std::string isbn10 = *isbn::to10(isbn13);
        const std::string spellings[] = {isbn13, isbn10,
                                         "978-" + isbn13.substr(3, 1) + "-" + isbn13.substr(4),
                                         "=\"" + isbn13 + "\"", isbn13 + " 51299"};
        char title[32];
        std::snprintf(title, sizeof title, "Book %02d of a long run of titles", i + 1);
        books[size_t(i)].title = title;
        books[size_t(i)].author = "Author " + std::to_string(i + 1);
        books[size_t(i)].location = "Shelf " + std::to_string(i % 7);
        books[size_t(i)].isbn = spellings[i % 5];
        store::buildKeys(books[size_t(i)]);
        expected.push_back(isbn13);
    }
    const std::string qly = folder.file("books.qly"), pdf = folder.file("labels.pdf");
    quillery::testing::writeCollection(qly, books);
    const CliResult r = runCli({"report", "labels-5160", qly, "--pdf", pdf, "--barcode", "isbn", "--quiet"});
    ASSERT_EQ(r.status, 0) << r.out;

    // The physical labels of Avery 5160: 2625 by 1000, the first at 156, 500, then 2781 across and
    // 1000 down (the stock's own figures), three across and ten down.
    for (int label = 0; label < 30; ++label) {
        const int x = 156 + 2781 * (label % 3), y = 500 + 1000 * (label / 3);
        const std::string image =
            renderPart(pdf, folder.file("label" + std::to_string(label)), x, y, 2625, 1000);
        EXPECT_EQ(decoded(image), std::vector<std::string>{expected[size_t(label)]}) << "label " << label + 1;
    }
    // Between and beside the labels the sheet stays blank: every barcode lies inside its label.
    for (int gap = 0; gap < 4; ++gap) {
        const int x = gap == 0 ? 0 : 156 + 2781 * (gap - 1) + 2625;
        const int w = gap == 0 ? 156 : gap == 3 ? 8500 - x : 156;
        const std::string image = renderPart(pdf, folder.file("gap" + std::to_string(gap)), x, 500, w, 10000);
        EXPECT_GT(darkest(image), 200) << "ink between the labels, gap " << gap;
    }
}

TEST(BarcodeLabels, TheOptionIsRefusedWhereNoBarcodeFitsOrTheFieldIsUnknown) {
    const quillery::testing::TempFolder folder("barcodes-refused");
    store::BookRecord book;
    book.title = "Emma";
    book.isbn = "9780306406157";
    store::buildKeys(book);
    const std::string qly = folder.file("books.qly"), pdf = folder.file("out.pdf");
    quillery::testing::writeCollection(qly, std::vector<store::BookRecord>{book});
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"report", "labels-5167", qly, "--pdf", pdf, "--barcode", "isbn"},
         "The labels of labels-5167 are too small for a barcode at the standard's size\n"},
        {{"report", "title", qly, "--pdf", pdf, "--barcode", "isbn"},
         "title is not a label sheet: barcodes print on labels only\n"},
        {{"report", "labels-5160", qly, "--pdf", pdf, "--barcode", "colour"},
         "The book has no text field called colour\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, c.out);
    }
    // A Code 128 of another field scans back to that field's value.
    ASSERT_EQ(runCli({"report", "labels-5371", qly, "--pdf", pdf, "--barcode", "title", "--quiet"}).status,
              0);
    EXPECT_EQ(decoded(renderPart(pdf, folder.file("card"), 750, 500, 3500, 2000)),
              std::vector<std::string>{"Emma"});
}
