/*
 * Checks the list of recent collections and the saved window place, both kept as entries of an ini
 * file. Each test works on a file in its own temporary folder, puts text there or calls the
 * writing functions, then compares what the reading functions return or the exact text left on
 * disk.
 */
#include "state/desktop_settings.h"

#include <gtest/gtest.h>

#include "platform/profile/profile.h"
#include "support/temp_folder.h"

using namespace quillery::state;
using quillery::testing::readFile;
using quillery::testing::TempFolder;
using quillery::testing::writeFile;

// The list keeps eight collections, the latest first, each once; the ones before the latest move
// down, the ninth goes, and an entry left over beyond the list is blanked.
TEST(RecentCollections, LatestFirstEachOnceEightAtMost) {
    TempFolder dir;
    const std::string ini = dir.file("quillery.ini");
    writeFile(ini, "[RecentFiles]\nFile1=/b/1.qly\nFile2=/b/1.qly\nFile3=/b/2.qly\n");
    // File1 and File2 hold the same path, so three entries read as two: a repeat is dropped on
    // reading, before anything is written.
    EXPECT_EQ(readRecentCollections(ini), (std::vector<std::string>{"/b/1.qly", "/b/2.qly"}));
    ASSERT_TRUE(rememberRecentCollection(ini, "/b/2.qly").ok());
    EXPECT_EQ(readFile(ini), "[RecentFiles]\nFile1=/b/2.qly\nFile2=/b/1.qly\nFile3=\n");

    // Paths 3 to 10 are eight new entries, so they push out both 2.qly and 1.qly.
    for (int i = 3; i <= 10; ++i)
        ASSERT_TRUE(rememberRecentCollection(ini, "/b/" + std::to_string(i) + ".qly").ok());
    const std::vector<std::string> listed = readRecentCollections(ini);
    ASSERT_EQ(listed.size(), size_t(kRecentCollections));
    EXPECT_EQ(listed.front(), "/b/10.qly");
    EXPECT_EQ(listed.back(), "/b/3.qly");
}

// A relative name is listed whole; the latest again, or a name no line can hold, writes nothing.
TEST(RecentCollections, WholePathsAndNoWriteWhenNothingChanges) {
    TempFolder dir;
    const std::string ini = dir.file("quillery.ini");
    ASSERT_TRUE(rememberRecentCollection(ini, "sub/../Books.qly").ok());
    const std::string whole = (std::filesystem::current_path() / "Books.qly").string();
    EXPECT_EQ(readRecentCollections(ini), std::vector<std::string>{whole});
    writeFile(ini, "; mine\n[RecentFiles]\nFile1=" + whole + "\n");
    ASSERT_TRUE(rememberRecentCollection(ini, whole).ok());
    // A line break inside the value would split the entry in two. The call still reports success,
    // so a caller cannot tell from the result that the name was left out.
    ASSERT_TRUE(rememberRecentCollection(ini, "/a\nb.qly").ok());
    EXPECT_EQ(readFile(ini), "; mine\n[RecentFiles]\nFile1=" + whole + "\n");
}

TEST(WindowPlace, ReadsOnlyFourWholeNumbers) {
    struct Case {
        const char* entries;
        std::optional<WindowPlace> place;
    };
    // Each row after the first breaks one rule: a missing Height, letters after the number, an
    // empty value, a width of zero, a number beyond 32 bits. One bad entry voids the whole place.
    // Top=-40 passes, as positions may be negative.
    const Case cases[] = {
        {"Left=30\nTop=-40\nWidth=424\nHeight=258\n", WindowPlace{30, -40, 424, 258}},
        {"Left=30\nTop=40\nWidth=424\n", std::nullopt},
        {"Left=30px\nTop=40\nWidth=424\nHeight=258\n", std::nullopt},
        {"Left=\nTop=40\nWidth=424\nHeight=258\n", std::nullopt},
        {"Left=30\nTop=40\nWidth=0\nHeight=258\n", std::nullopt},
        {"Left=99999999999\nTop=40\nWidth=424\nHeight=258\n", std::nullopt},
    };
    TempFolder dir;
    const std::string ini = dir.file("quillery.ini");
    for (const Case& c : cases) {
        writeFile(ini, std::string("[Window]\n") + c.entries);
        EXPECT_EQ(readWindowPlace(ini), c.place) << c.entries;
    }
    // The file still holds the last row, whose Left cannot be read, so a correct place read back
    // shows that writing replaced the old entries.
    ASSERT_TRUE(writeWindowPlace(ini, {-5, 7, 657, 399}).ok());
    EXPECT_EQ(readWindowPlace(ini), (WindowPlace{-5, 7, 657, 399}));
}
