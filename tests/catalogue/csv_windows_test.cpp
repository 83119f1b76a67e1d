// The File menu's conversions as the user meets them: the file dialog, the progress window, the
// question before a file is replaced, and the message boxes of a failure.
#include "catalogue/csv_windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "catalogue/catalogue_window_fixture.h"
#include "exchange/conversion_ui.h"

using namespace quillery;
using CsvWindows = CatalogueWindowTest;

namespace {

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t countLines(const std::string& text) {
    size_t n = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
    return n;
}

// Convert From .CSV of `csv` from the File menu, with OK for the two message boxes it shows.
void fromCsvAnsweringTwoMessages(state::ProgramState& state, const std::string& csv, ui::Script& script) {
    script.answerFile(csv, "Select File to Convert from .CSV");
    script.answerMessage(dialogs::kOk);
    script.answerMessage(dialogs::kOk);
    catalogue::fromCsv(state, script);
    EXPECT_TRUE(script.done());
}

// A file of `books` books, long enough that its import takes many of the progress window's slices.
std::string longCsv(const std::filesystem::path& dir, int books) {
    const std::string csv = (dir / "long.csv").string();
    std::ofstream out(csv, std::ios::binary);
    out << "\"\"\r\n";  // the collection's header record
    for (int i = 0; i < books; ++i) out << "\"Book " << i << "\",\"\",1.00\r\n";
    return csv;
}

}  // namespace

TEST_F(CsvWindows, ToCsvWritesBesideTheChosenCollectionWhileTheWindowHoldsIt) {
    std::filesystem::create_directories(m_dir / "my.books");
    const std::string lib = (m_dir / "my.books" / "library.qly").string();
    makeCollection(lib, {{"Dune", "Frank Herbert", "Science fiction"}, {"Emma", "Jane Austen", "Fiction"}});
    store::BookRecord held;
    records::KeyedFile window(store::bookFileDecl(), {held.image(), store::kRecordSize});
    window.setName(lib);
    ASSERT_EQ(window.open(), 0);

    ui::Script script;
    script.answerFile(lib, "Select File to Convert to .CSV");
    m_state.sourceName = "/earlier/choice.qly";
    catalogue::toCsv(m_state, script);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.fileDialogs().size(), 1u);
    EXPECT_EQ(script.fileDialogs()[0].filter, "Quillery|*.QLY|ALL|*.*");
    EXPECT_EQ(script.fileDialogs()[0].initial, "/earlier/choice.qly");
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(script.beeps(), 3);  // once for every record written

    const std::string csv = (m_dir / "my.books" / "library.CSV").string();
    const std::string text = slurp(csv);
    EXPECT_EQ(countLines(text), 3u);
    EXPECT_EQ(text.substr(0, 5), "\"\",\"\"");  // the header record first
    EXPECT_NE(text.find("\"Dune\""), std::string::npos);
    EXPECT_EQ(m_state.sourceName.str(), lib);
    EXPECT_EQ(m_state.conversionCollectionPath.str(), lib);
    EXPECT_EQ(m_state.csvFile.str(), csv);
    EXPECT_EQ(m_state.targetName.str(), csv);
    EXPECT_EQ(window.records(), 3);  // still open and usable
}

TEST_F(CsvWindows, FromCsvBuildsACollectionAndAsksBeforeReplacingIt) {
    const std::string csv = (m_dir / "books.csv").string();
    std::ofstream(csv, std::ios::binary) << "\"\"\r\n\"Dune\",\"\",12.50\r\n\"Emma\"\r\n";
    const std::string target = (m_dir / "books.QLY").string();
    {
        ui::Script script;
        script.answerFile(csv, "Select File to Convert from .CSV");
        catalogue::fromCsv(m_state, script);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(script.fileDialogs()[0].filter, "Comma-Delimited|*.CSV|ALL|*.*");
        EXPECT_TRUE(script.messages().empty());
        EXPECT_EQ(script.beeps(), 0);
    }
    EXPECT_EQ(m_state.csvFile.str(), csv);
    EXPECT_EQ(m_state.conversionCollectionPath.str(), target);
    EXPECT_EQ(m_state.targetName.str(), target);
    const std::string built = slurp(target);
    ASSERT_FALSE(built.empty());

    // Again: the collection exists now. No keeps it as it is.
    {
        ui::Script script;
        script.answerFile(csv, "Select File to Convert from .CSV");
        script.answerMessage(dialogs::kNo, "Replace File");
        catalogue::fromCsv(m_state, script);
        EXPECT_TRUE(script.done());
        ASSERT_EQ(script.messages().size(), 1u);
        const auto& q = script.messages()[0];
        EXPECT_EQ(q.text, exchange::replaceQuestion(target));
        EXPECT_EQ(q.buttons, unsigned(dialogs::kYes | dialogs::kNo));
        EXPECT_EQ(q.defaultButton, unsigned(dialogs::kNo));
    }
    EXPECT_EQ(slurp(target), built);

    // A cancelled file dialog does nothing at all.
    ui::Script script;
    script.answerFile(std::nullopt, "Select File to Convert from .CSV");
    catalogue::fromCsv(m_state, script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(CsvWindows, FailureShowsErrorInAPlainMessageBox) {
    const std::string csv = (m_dir / "bad.csv").string();
    std::ofstream(csv, std::ios::binary) << "\"\"\r\n\"Dune\",\"\",123456\r\n";
    ui::Script script;
    fromCsvAnsweringTwoMessages(m_state, csv, script);
    ASSERT_EQ(script.messages().size(), 2u);
    const auto& m = script.messages()[0];
    EXPECT_EQ(m.text,
              "Error: " + csv +
                  ": Line 2: the number 123456 in column 3 (BUYPRICE) is outside -99999.99 to 99999.99");
    EXPECT_EQ(m.caption, "");
    EXPECT_EQ(m.icon, dialogs::Icon::None);
    EXPECT_EQ(m.buttons, unsigned(dialogs::kOk));
    EXPECT_EQ(script.messages()[1].text, (m_dir / "bad.QLY").string() + " was not made.");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "bad.QLY"));
}

// A file from another program that starts with a book: the import builds the collection and its
// message boxes say what did not come through, line 1's book first.
TEST_F(CsvWindows, FromCsvSaysWhatOfTheFileDidNotComeThrough) {
    const std::string csv = (m_dir / "other.csv").string();
    std::ofstream(csv, std::ios::binary) << "\"Dune\",\"\",\"12.50\",,,,\"Frank Herbert\"\r\n"
                                            "\"Emma\",\"\",\"8,50\"\r\n";
    ui::Script script;
    fromCsvAnsweringTwoMessages(m_state, csv, script);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].text, exchange::headerBookNote("Dune"));
    EXPECT_EQ(script.messages()[1].text,
              "1 value in a number column was not a number and read as 0 (line 2).");
    EXPECT_TRUE(std::filesystem::exists(m_dir / "other.QLY"));
}

// A long import goes on between timer ticks; closing the progress window stops it before anything
// is replaced.
// The progress window is at work between its ticks, not waiting for the user: a script with no step
// for it lets the import run to its end, however many slices it takes on a busy machine.
TEST_F(CsvWindows, TheProgressWindowWorksThroughEverySliceOnItsOwn) {
    const std::string csv = longCsv(m_dir, 20000);
    ui::Script script;
    script.answerFile(csv, "Select File to Convert from .CSV");
    catalogue::fromCsv(m_state, script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(std::filesystem::exists(m_dir / "long.QLY"));
}

TEST_F(CsvWindows, ClosingTheProgressWindowStopsTheImport) {
    const std::string csv = longCsv(m_dir, 20000);
    ui::Script script;
    script.answerFile(csv, "Select File to Convert from .CSV");
    script.on("Converting File from .CSV", [](ui::User& u) {
        EXPECT_EQ(u.text(1), "Converting Record #:");
        EXPECT_GT(std::stoi(u.text(2)), 0);
        u.close();
    });
    script.answerMessage(dialogs::kOk);
    catalogue::fromCsv(m_state, script);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Stopped: " + (m_dir / "long.QLY").string() + " was not made.");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "long.QLY"));
}
