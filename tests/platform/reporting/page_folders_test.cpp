// The page folders killed runs left: a report removes them once no live run can have made them, and
// never one of a run that lives.
#include "platform/reporting/page_folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temp_folder.h"

namespace quillery::reporting {
namespace {

namespace fs = std::filesystem;

// Folders of older versions carry no process id; one made before the program's live run started
// cannot be its. A folder whose id a live process took over after it was made is a dead run's too.
TEST(PageFolders, AReportRemovesTheFoldersNoLiveRunCanHaveMade) {
    const quillery::testing::TempFolder temp{"pages"};
    const quillery::testing::LiveProgramRun live;
    const std::string taken = std::string(kPageFolderMark) + std::to_string(live.pid()) + "-";
    struct Case {
        std::string name;
        bool madeBeforeTheRun, stays;
    };
    const Case cases[] = {
        {"quillery-pages-Ab3xYz", true, false},  // an older version's report, killed
        {"quillery-pages-Qw9Er7", false, true},  // one the live run may be showing
        {taken + "Kd82jd", true, false},        {taken + "Lm3nB4", false, true},
        {"quillery-pages-1234567", true, true},  // not a name the program makes
    };
    std::vector<std::string> staying;
    for (const Case& c : cases) {
        const std::string folder = temp.file(c.name);
        fs::create_directory(folder);
        quillery::testing::writeFile(folder + "/page1.pic", "page");
        if (c.madeBeforeTheRun) {
            ASSERT_TRUE(quillery::testing::changedAgo(folder, 86400));
        }
        if (c.stays) staying.push_back(c.name);
    }
    const char* before = ::getenv("TMPDIR");
    const std::string saved = before ? before : "";
    ::setenv("TMPDIR", temp.path().c_str(), 1);
    removeDeadPageFolders();
    before ? ::setenv("TMPDIR", saved.c_str(), 1) : ::unsetenv("TMPDIR");
    std::sort(staying.begin(), staying.end());
    EXPECT_EQ(temp.names(), staying);
}

}  // namespace
}  // namespace quillery::reporting
