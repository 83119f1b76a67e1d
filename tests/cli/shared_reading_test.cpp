// quillery-cli's reports and exports only read: they run while another process holds the collection
// as the window does, beside another reader, and on a collection the user may only read, and they
// leave the collection as it was. A report shows the collection as it was when it began, whatever the
// window saves meanwhile.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <thread>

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

// The window saves a renamed book and a new one while a report of the collection runs: the report
// lists the books as they were when it began (the save's commit waits until the report has read
// them), and the save is whole in the collection afterwards.
TEST(CliSharedReading, AReportShowsTheCollectionAsAtItsStartWhileTheWindowSaves) {
    const quillery::testing::TempFolder folder{"cli"};
    const std::string path = folder.file("shelf.qly");
    const std::string pdf = folder.file("books.pdf");
    const std::string temp = folder.file("tmp");
    quillery::testing::writeBooks(path, 3000);
    fs::create_directory(temp);
    // The window has the collection open and its save written, all but the commit.
    auto rec = std::make_unique<store::BookRecord>();
    records::KeyedFile window(store::bookFileDecl(), std::span<char>(rec->image(), store::kRecordSize));
    window.setName(path);
    ASSERT_EQ(window.open(records::kShareReadWrite), 0);
    ASSERT_EQ(window.begin(), 0);
    ASSERT_EQ(window.set(), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(window.next(), 0);  // the header, "Book 0001", "Book 0002"
    ASSERT_EQ(rec->title.str(), "Book 0002");
    rec->title = "Renamed Book";
    store::buildKeys(*rec);
    ASSERT_EQ(window.put(), 0);
    rec->clear();
    rec->title = "Late Arrival";
    store::buildKeys(*rec);
    ASSERT_EQ(window.add(), 0);

    const pid_t report = ::fork();
    if (report == 0) {
        ::setenv("TMPDIR", temp.c_str(), 1);
        ::execl(QUILLERY_CLI, QUILLERY_CLI, "report", "all-fields", path.c_str(), "--pdf", pdf.c_str(),
                "--quiet", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Once a page of the report is written, its reading has begun; then the window commits, and
    // tries again while it is refused, as its save does.
    const auto pageWritten = [&] {
        for (const std::string& name : quillery::testing::TempFolder::namesIn(temp))
            if (fs::is_directory(fs::path(temp) / name) && !fs::is_empty(fs::path(temp) / name)) return true;
        return false;
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pageWritten() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(pageWritten());
    int committed = -1;
    deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((committed = window.commit().code()) == 32 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    int status = 0;
    ASSERT_EQ(::waitpid(report, &status, 0), report);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(committed, 0);
    ASSERT_EQ(window.close(), 0);

    const std::string listed = reporting::pdfLayoutText(pdf);
    for (const char* title : {"Book 0001", "Book 0002", "Book 3000"})
        EXPECT_NE(listed.find(title), std::string::npos) << title;
    for (const char* title : {"Renamed Book", "Late Arrival"})
        EXPECT_EQ(listed.find(title), std::string::npos) << title;
    // The next report shows the save.
    const Reading after{{"report", "title", path, "--pdf", pdf, "--quiet"}, pdf, "Late Arrival"};
    expectWritten(after, runCli(after.args));
}
