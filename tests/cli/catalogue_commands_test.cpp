/*
 * Runs quillery-cli's list and find over small collections and compares the whole output and the
 * exit status with fixed text. The tests build records in memory, derive their keys and write the
 * file before any command runs. The first test then opens the same file directly, to show that the
 * commands left every record in place; the second covers a title with a NUL byte.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "cli/cli_run.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"
#include "support/collection_writer.h"
#include "support/temp_folder.h"

using namespace quillery;

namespace {

// A collection in `folder`: the header, two books and a deleted version of one of them.
std::string shelf(const quillery::testing::TempFolder& folder) {
    const std::string path = folder.file("books.qly");
    const char* books[][3] = {{"emma", "Austen", ""}, {"Walden", "", ""}, {"Emma", "Austen", "deleted"}};
    std::vector<store::BookRecord> recs(std::size(books));
    for (size_t i = 0; i < recs.size(); ++i) {
        recs[i].title = books[i][0];
        recs[i].author = books[i][1];
        recs[i].deleted = books[i][2][0] ? 1 : 0;
        // The keys derive from the title and author, so this must follow the assignments above;
        // expected lines such as "emma (Austen)" are these keys.
        store::buildKeys(recs[i]);
    }
    quillery::testing::writeCollection(path, recs);
    return path;
}

}  // namespace

TEST(CliCatalogue, ListAndFindPrintTheWindowsKeys) {
    const quillery::testing::TempFolder folder{"cli"};
    const std::string path = shelf(folder);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // Lines sort by character code, so W (87) precedes e (101). Walden has no author, so its
    // author key is an empty line and comes first. With case respected, "Emma" matches only the
    // deleted version, which gives status 1.
    const Case cases[] = {
        {{"list", path}, 0, "Walden ()\nemma (Austen)\n"},
        {{"list", path, "--by-author"}, 0, "\nAusten (emma)\n"},
        {{"find", "EMMA", path, "--ignore-case"}, 0, "emma (Austen)\n"},
        {{"find", "Emma", path}, 1, "No Matching Books Were Found\n"},
        {{"list", path + ".missing"}, 1, path + ".missing: File Not Found (2)\n"},
        {{"find", "x"},
         2,
         "Usage: quillery-cli find TEXT FILE.qly [--ignore-case] [--ignore-accents]\n"
         "Try 'quillery-cli find --help' for more information.\n"},
    };
    for (const Case& c : cases) {
        CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << r.out;
        EXPECT_EQ(r.out, c.out) << c.args[0];
    }
    // Listing changed nothing: the deleted version is still in the file.
    store::BookRecord rec;
    records::KeyedFile f(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    f.setName(path);
    ASSERT_EQ(f.open(), 0);
    // One header, two live books and one deleted: 1 + 2 + 1 = 4.
    EXPECT_EQ(f.records(), 4);
}

// A key that another program wrote with a NUL byte in it is printed whole, not cut at the NUL.
TEST(CliCatalogue, AKeyWithANulBytePrintsWhole) {
    const quillery::testing::TempFolder folder{"cli"};
    const std::string path = folder.file("books.qly");
    std::vector<store::BookRecord> recs(1);
    // The length is explicit because a plain literal would end at the NUL: 4 + 1 + 4 = 9 bytes.
    recs[0].title = std::string("Moby\0Dick", 9);
    recs[0].contents = "whaling";
    store::buildKeys(recs[0]);
    quillery::testing::writeCollection(path, recs);
    const std::string key = std::string("Moby\0Dick ()\n", 13);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list", path}, std::vector<std::string>{"find", "whaling", path}}) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_EQ(r.out, key) << args[0];
    }
}
