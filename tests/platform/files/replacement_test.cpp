// Replacing a file by a whole new one: the new file's permissions from its first byte, the rules for
// links, and what killed replacements leave behind.
#include "platform/files/replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/program_run.h"
#include "support/temp_folder.h"

namespace quillery::files {
namespace {

using Kind = ReplaceResult::Kind;
using quillery::testing::readFile;
using quillery::testing::TempFolder;
using quillery::testing::writeFile;

unsigned modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// The file being built is open to no one the target keeps out, from the moment it exists; a new
// target's follows the mode asked for and the umask.
TEST(Replacement, TheNewFileHasTheTargetsPermissionsFromTheStart) {
    TempFolder dir;
    const mode_t umaskBefore = ::umask(022);
    struct Case {
        const char* name;
        int mode;  // -1: no target
        mode_t newMode;
        unsigned expected;
    };
    for (const Case& c : {Case{"private", 0600, 0666, 0600}, Case{"group", 0640, 0666, 0640},
                          Case{"read-only", 0444, 0666, 0444}, Case{"new", -1, 0666, 0644},
                          Case{"new private", -1, 0600, 0600}}) {
        SCOPED_TRACE(c.name);
        const std::string target = dir.file(c.name);
        if (c.mode >= 0) {
            writeFile(target, "old");
            ASSERT_EQ(::chmod(target.c_str(), mode_t(c.mode)), 0);
        }
        Replacement r;
        ASSERT_TRUE(r.claim(target, {Links::Refuse, false, c.newMode}).ok());
        EXPECT_EQ(modeOf(r.temp()), c.expected);
        writeFile(r.temp(), "new");
        ASSERT_TRUE(r.commit().ok());
        EXPECT_EQ(modeOf(target), c.expected);
        EXPECT_EQ(readFile(target), "new");
    }
    ::umask(umaskBefore);
}

// A link is followed only when asked and only to the user's own file; a link of another user, a
// dangling one, or one into another user's file in a shared folder is refused, and nothing is made.
TEST(Replacement, LinksAreFollowedOnlyWhenAskedAndOnlyToTheUsersOwnFiles) {
    TempFolder dir;
    namespace fs = std::filesystem;
    writeFile(dir.file("mine"), "mine");
    fs::create_symlink(dir.file("mine"), dir.file("to-mine"));
    fs::create_symlink(dir.file("gone"), dir.file("dangling"));
    fs::create_symlink(dir.file("mine"), dir.file("their-link"));
    ASSERT_EQ(::lchown(dir.file("their-link").c_str(), 4242, 4242), 0);
    fs::create_directory(dir.file("shared"));
    ASSERT_EQ(::chmod(dir.file("shared").c_str(), 01777), 0);
    ASSERT_EQ(::chown(dir.file("shared").c_str(), 4242, 4242), 0);
    writeFile(dir.file("shared/kept"), "kept");  // the user's own, in another user's shared folder
    fs::create_symlink(dir.file("shared/kept"), dir.file("to-shared"));
    struct Case {
        const char* link;
        Links links;
        std::string says;
    };
    for (const Case& c : {
             Case{"to-mine", Links::Refuse, "to-mine is a link to " + dir.file("mine")},
             Case{"dangling", Links::FollowOwn,
                  "dangling is a link to " + dir.file("gone") + ", which does not exist"},
             Case{"their-link", Links::FollowOwn,
                  "their-link is a link to " + dir.file("mine") + ", made by another user"},
             Case{"to-shared", Links::FollowOwn,
                  "to-shared is a link to " + dir.file("shared/kept") +
                      ", in a shared folder of another user"},
         }) {
        Replacement r;
        const ReplaceResult result = r.claim(dir.file(c.link), {c.links});
        EXPECT_EQ(result.kind, Kind::Refused) << c.link;
        EXPECT_EQ(result.message, dir.file(c.says)) << c.link;
        EXPECT_EQ(checkTarget(dir.file(c.link), {c.links}).message, result.message);
    }
    EXPECT_EQ(dir.names(),
              (std::vector<std::string>{"dangling", "mine", "shared", "their-link", "to-mine", "to-shared"}));
    EXPECT_EQ(quillery::testing::namesIn(dir.file("shared")), std::vector<std::string>{"kept"});
    ASSERT_TRUE(replaceWhole(dir.file("to-mine"), "new", {Links::FollowOwn}).ok());
    EXPECT_EQ(readFile(dir.file("mine")), "new");
    EXPECT_TRUE(fs::is_symlink(dir.file("to-mine")));
}

// What a killed replacement left beside its target goes with the next replacement of it, once its
// process has died; a file of a live process stays.
TEST(Replacement, LeftoversOfDeadProcessesGoWithTheNextReplacement) {
    TempFolder dir;
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = "quillery.ini.new-" + std::to_string(gone) + "-1";
    for (const std::string& name : {dead, dead + "-journal", std::string("quillery.ini.new-1-1")})
        writeFile(dir.file(name), "partial");
    ASSERT_TRUE(replaceWhole(dir.file("quillery.ini"), "[a]\n", {}).ok());
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"quillery.ini", "quillery.ini.new-1-1"}));
}

// Leftovers whose names carry no process id (older versions' copies of the settings file), or an id
// that a live process has taken over since: gone only when no live run can have made them. One made before
// the program's live run started cannot be its; one made after may be, and stays.
TEST(Replacement, LeftoversGoOnlyWhenNoLiveRunCanHaveMadeThem) {
    TempFolder dir;
    const quillery::testing::LiveProgramRun live;
    const std::string taken = "quillery.ini.new-" + std::to_string(live.pid());
    struct Case {
        std::string name;
        bool madeBeforeTheRun;
    };
    const Case cases[] = {
        {".quillery.ini.Ab3xYz", true},   // a settings copy of a killed older run
        {".quillery.ini.Qw9Er7", false},  // one the live run may be writing
        {taken + "-1", true},             // its id was a killed run's first
        {taken + "-2", false},
        {".quillery.ini.short", true},  // not a name the program makes
        {".other.ini.Zx8Cv6", true},
    };
    for (const Case& c : cases) {
        writeFile(dir.file(c.name), "partial");
        if (c.madeBeforeTheRun) {
            ASSERT_TRUE(quillery::testing::changedAgo(dir.file(c.name), 86400));
        }
    }
    ReplaceRules settings;
    settings.olderCopies = true;  // as the settings file is written
    ASSERT_TRUE(replaceWhole(dir.file("quillery.ini"), "[a]\n", settings).ok());
    EXPECT_EQ(dir.names(), (std::vector<std::string>{".other.ini.Zx8Cv6", ".quillery.ini.Qw9Er7",
                                                     ".quillery.ini.short", "quillery.ini", taken + "-2"}));
}

}  // namespace
}  // namespace quillery::files
