#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"
#include "store/header_record.h"

using namespace quillery;
namespace fs = std::filesystem;

namespace {

std::string shelf() {
    fs::path d = fs::temp_directory_path() / ("qly-cli-" + std::to_string(::getpid()) + "-catalogue");
    fs::remove_all(d);
    fs::create_directories(d);
    std::string path = (d / "books.qly").string();
    store::BookRecord rec;
    records::KeyedFile f(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    f.setName(path);
    EXPECT_EQ(f.create(), 0);
    EXPECT_EQ(f.open(), 0);
    store::makeHeaderRecord(rec);
    EXPECT_EQ(f.add(), 0);
    const char* books[][3] = {{"emma", "Austen", ""}, {"Walden", "", ""}, {"Emma", "Austen", "deleted"}};
    for (auto& b : books) {
        rec.clear();
        rec.title = b[0];
        rec.author = b[1];
        rec.deleted = b[2][0] ? 1 : 0;
        store::buildKeys(rec);
        EXPECT_EQ(f.add(), 0);
    }
    EXPECT_EQ(f.close(), 0);
    return path;
}

}  // namespace

TEST(CliCatalogue, ListAndFindPrintTheWindowsKeys) {
    const std::string path = shelf();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    const Case cases[] = {
        {{"list", path}, 0, "Walden ()\nemma (Austen)\n"},
        {{"list", path, "--by-author"}, 0, "\nAusten (emma)\n"},
        {{"find", "EMMA", path, "--ignore-case"}, 0, "emma (Austen)\n"},
        {{"find", "Emma", path}, 1, "No Matching Books Were Found\n"},
        {{"list", path + ".missing"}, 1, path + ".missing: File Not Found (2)\n"},
        {{"find", "x"},
         2,
         "Usage: quillery-cli find TEXT FILE.qly [--ignore-case]\n"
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
    EXPECT_EQ(f.records(), 4);
    fs::remove_all(fs::path(path).parent_path());
}
