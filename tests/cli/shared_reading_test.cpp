// quillery-cli's reports and exports only read: they run while another process holds the collection
// as the window does, beside another reader, and on a collection the user may only read, and they
// leave the collection as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>

#include "cli/cli_run.h"
#include "platform/records/keyed_file.h"
#include "platform/reporting/pdf_text.h"
#include "store/book_record.h"
#include "store/damaged_collection.h"
#include "support/temp_folder.h"

using namespace quillery;
namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Reading {
    std::vector<std::string> args;
    std::string output;  // the file it writes
    std::string holds;   // a text that file holds
};

// A report and an export of `path` into `out`, and the texts of what they write.
std::vector<Reading> readingsOf(const std::string& path, const fs::path& out) {
    return {{{"report", "title", path, "--pdf", (out / "titles.pdf").string(), "--quiet"},
             (out / "titles.pdf").string(),
             "Book 0040"},
            {{"export", path, "--to", (out / "books.csv").string(), "--force", "--quiet"},
             (out / "books.csv").string(),
             "\"Book 0040\""}};
}

void expectWritten(const Reading& r, const CliResult& result) {
    EXPECT_EQ(result.status, 0) << r.args[0] << ": " << result.out;
    const std::string text = r.args[0] == "report" ? reporting::pdfLayoutText(r.output) : slurp(r.output);
    EXPECT_NE(text.find(r.holds), std::string::npos) << r.args[0];
    fs::remove(r.output);
}

}  // namespace

TEST(CliSharedReading, ReportsAndExportsRunWhileAnotherProcessHoldsTheCollection) {
    const quillery::testing::TempFolder folder{"cli"};
    const std::string path = folder.file("shelf.qly");
    quillery::testing::writeBooks(path, 40);
    const std::string before = slurp(path);
    // This process holds the file as the window does (others may only read), then as another
    // report does (reading, sharing everything).
    for (const uint8_t mode : {records::kShareReadWrite, uint8_t(records::kReadOnly | records::kDenyNone)}) {
        SCOPED_TRACE("held in mode " + std::to_string(mode));
        auto rec = std::make_unique<store::BookRecord>();
        records::KeyedFile holder(store::bookFileDecl(), std::span<char>(rec->image(), store::kRecordSize));
        holder.setName(path);
        ASSERT_EQ(holder.open(mode), 0);
        for (const Reading& r : readingsOf(path, folder.path())) expectWritten(r, runCli(r.args));
        ASSERT_EQ(holder.close(), 0);
    }
    EXPECT_EQ(slurp(path), before);
}

// As root the commands run as another user ("nobody"), for whom the collection and its folder are
// only readable; as anyone else the file's mode alone keeps them from writing it.
TEST(CliSharedReading, ReportsAndExportsReadACollectionTheUserMayOnlyRead) {
    const quillery::testing::TempFolder folder{"cli"};
    const fs::path shelf = fs::path(folder.path()) / "shelf";
    const fs::path out = fs::path(folder.path()) / "out";
    fs::create_directories(shelf);
    fs::create_directories(out);
    const std::string path = (shelf / "books.qly").string();
    quillery::testing::writeBooks(path, 40);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(shelf.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(out.c_str(), 0777), 0);
    const std::string before = slurp(path);
    const std::string asReader =
        ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=" + out.string() + " "
                         : "";
    for (const Reading& r : readingsOf(path, out)) expectWritten(r, runCli(r.args, asReader));
    EXPECT_EQ(slurp(path), before);
    EXPECT_EQ(quillery::testing::TempFolder::namesIn(shelf), std::vector<std::string>{"books.qly"});
    ASSERT_EQ(::chmod(shelf.c_str(), 0755), 0);  // so that the folder can be removed
}
