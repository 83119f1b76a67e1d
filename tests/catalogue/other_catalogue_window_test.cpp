// File, Import From Another Catalogue as the user meets it: the file dialog, the window with the
// format, the mapping and the account, the build, and the new collection opened in the window.
#include "catalogue/other_catalogue_window.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <fstream>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

namespace {

// Drives the import command through scripted runs: a step in the catalogue window chooses the
// command, the file dialog is answered with an export, and a step in the mapping window builds or
// cancels. All answers and steps are queued before run, since the dialogs come up while it is
// going on. The new collection takes the export's name with .QLY and lands beside it, so the tests
// keep their exports in m_dir and look there for what was or was not made.
constexpr const char* kDialogTitle = "Select the Export of Another Catalogue";

// Works on a copy so that the collection made beside the export does not end up in the test data.
// copy_file throws if the target exists, so a name can be copied only once into the same folder.
std::filesystem::path copyFixture(const std::filesystem::path& dir, const char* name) {
    const std::filesystem::path to = dir / name;
    std::filesystem::copy_file(std::string(QUILLERY_TEST_DATA) + "/migrate/" + name, to);
    return to;
}

}  // namespace

TEST_F(CatalogueWindowTest, ImportFromAnotherCatalogueShowsTheMappingThenOpensTheNewCollection) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    const std::string source = copyFixture(m_dir, "goodreads_library_export.csv").string();
    const std::string target = (m_dir / "goodreads_library_export.QLY").string();
    Script script;
    script.on(titleFor("Example.qly"), [](User& u) {
        EXPECT_EQ(u.text(kImportOtherCatalogue), "Import From Another Catalogue...");
        u.choose(kImportOtherCatalogue);
    });
    script.answerFile(source, kDialogTitle);
    script.on(kOtherCatalogueTitle, [&](User& u) {
        EXPECT_EQ(u.text(kOtherFormat), "Goodreads library export, in goodreads_library_export.csv");
        // The three destinations must add up to the total, here 28 + 30 + 0 = 58, so no value goes
        // unaccounted for.
        EXPECT_EQ(u.text(kOtherAccount), "3 books; 58 values: 28 in fields, 30 in Notes, 0 dropped");
        const std::vector<std::string> rows = listRows(u);
        // Stops the step here on a wrong count, before rows[1] is read.
        ASSERT_EQ(rows.size(), 23u);
        EXPECT_EQ(rows[1], "Title (3): Title, else Notes");
        EXPECT_NE(std::find(rows.begin(), rows.end(), "My Review (1): Notes, as \"My Review: ...\""),
                  rows.end());
        EXPECT_NE(std::find(rows.begin(), rows.end(),
                            "Bookshelves (4): Category (the first; the rest in Notes), else Notes"),
                  rows.end());
        EXPECT_FALSE(std::filesystem::exists(target)) << "nothing is written before Build";
        u.press(kOtherBuild);
    });
    script.on(titleFor(target), [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Dune");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(script.fileDialogs().size(), 1u);
    EXPECT_EQ(script.fileDialogs()[0].filter,
              "Catalogue Exports|*.CSV;*.TSV;*.TXT;*.JSON;*.TC;*.XML;*.GCS;*.BIB|ALL|*.*");
    // Good Omens comes first in this list although the window opened on Dune. The part after each
    // slash is the category, which takes the first shelf only, as the Bookshelves row promised.
    EXPECT_EQ(liveBooks(target),
              (std::vector<std::string>{
                  "Good Omens: The Nice and Accurate Prophecies of Agnes Nutter, Witch/fantasy",
                  "Le Petit Prince/to-read", "Dune/currently-reading"}));
    // The state keeps the path of the export that was read, not that of the collection made from
    // it.
    EXPECT_EQ(m_state.sourceName.str(), source);
}

TEST_F(CatalogueWindowTest, ImportFromAnotherCatalogueCancelledOrRefusedWritesNothing) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    const std::string source = copyFixture(m_dir, "scholar.bib").string();
    const std::string ours = (m_dir / "ours.csv").string();
    // The first row holds one empty value and no column names, so nothing in it tells which
    // catalogue the file came from. Binary mode keeps the \r\n line ends exactly as written.
    std::ofstream(ours, std::ios::binary) << "\"\"\r\n\"Dune\",\"\",12.50\r\n";
    Script script;
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kImportOtherCatalogue); });
    script.answerFile(source, kDialogTitle);
    script.on(kOtherCatalogueTitle, [](User& u) {
        EXPECT_NE(u.text(kOtherFormat).find("BibTeX bibliography"), std::string::npos);
        u.press(kOtherCancel);
    });
    // The second attempt follows in the same run, so it also shows that cancelling leaves the
    // command usable. No mapping window step is queued for ours.csv: the refusal comes as a
    // message straight after the file dialog.
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kImportOtherCatalogue); });
    script.answerFile(ours, kDialogTitle);
    script.answerMessage(dialogs::kOk);
    script.on(titleFor("Example.qly"), [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Emma");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Error: " + ours +
                                             " is not an export this import knows (goodreads, "
                                             "calibre, librarything, tellico, gcstar, bibtex, auto)");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "scholar.QLY"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "ours.QLY"));
}

// A long import goes on between timer ticks in its progress window; closing it stops the import
// before anything is made.
TEST_F(CatalogueWindowTest, ClosingTheImportsProgressWindowStopsIt) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    const std::string source = (m_dir / "long.csv").string();
    {
        // The stream lives in a block of its own so that it is flushed and closed before the
        // import reads the file.
        std::ofstream out(source, std::ios::binary);
        out << "Book Id,Title,Author,Exclusive Shelf\n";
        // Each row has four values, three bound for fields and one for Notes: 20,000 rows give
        // 80,000 values, split 60,000 and 20,000. With far fewer rows the import could finish
        // before the step below closes its progress window.
        for (int i = 0; i < 20000; ++i) out << i << ",Book " << i << ",Ann Other,read\n";
    }
    Script script;
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kImportOtherCatalogue); });
    script.answerFile(source, kDialogTitle);
    script.on(kOtherCatalogueTitle, [](User& u) {
        EXPECT_EQ(u.text(kOtherAccount),
                  "20,000 books; 80,000 values: 60,000 in fields, 20,000 in Notes, 0 dropped");
        u.press(kOtherBuild);
    });
    script.on("Importing From Another Catalogue", [](User& u) {
        // A count above zero shows that the import was already under way when it was closed, not
        // stopped before its first book. stoi throws if the text does not start with a number.
        EXPECT_GT(std::stoi(u.text(2)), 0);
        u.close();
    });
    script.answerMessage(dialogs::kOk);
    // The window must still be on Example.qly, as a stopped import has no new collection to open.
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Stopped: " + (m_dir / "long.QLY").string() + " was not made.");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "long.QLY"));
}

// The picture of docs/import-other-catalogue.png; scripts/screenshots.sh runs it.
TEST_F(CatalogueWindowTest, DISABLED_ImportScreenshot) {
    const char* shots = std::getenv("QUILLERY_SHOTS");
    // Must stop the test when the variable is unset, because building a std::string from a null
    // pointer further down is undefined.
    ASSERT_TRUE(shots) << "QUILLERY_SHOTS must name a folder";
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    const std::string source = copyFixture(m_dir, "goodreads_library_export.csv").string();
    Script script;
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kImportOtherCatalogue); });
    script.answerFile(source, kDialogTitle);
    script.on(kOtherCatalogueTitle, [&](User& u) {
        QApplication::processEvents();
        // Keeps the event loop running for another 300 ms, so that the window can be placed and
        // drawn before it is grabbed.
        QTest::qWait(300);
        const std::string file = std::string(shots) + "/import-other-catalogue.png";
        EXPECT_TRUE(u.window().widget()->grab().save(QString::fromStdString(file))) << file;
        // Leaves without building, so the picture is all that this run produces from the export.
        u.press(kOtherCancel);
    });
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
}
