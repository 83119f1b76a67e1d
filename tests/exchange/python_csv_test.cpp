// Files exchanged with Python's csv module, as a stand-in for the spreadsheets and databases that
// write and read these files: its minimal quoting is read right, and it reads our files right.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/collection_support.h"
#include "exchange/csv_export.h"
#include "exchange/csv_import.h"
#include "exchange/csv_test_support.h"
#include "support/temp_folder.h"

using namespace quillery;
using quillery::testing::fieldText;

namespace {

// Runs short Python scripts through the shell to write, rewrite or read CSV files, and compares
// the outcome with our own converter's, field by field. Two tests import files that Python wrote,
// one sends our export through Python and imports it again, and the last has Python read our
// export and hand back the values as hex. The tests ask havePython first and skip themselves where
// no interpreter runs. A script's exit status must be 0 before its output is used, and its files
// stay in the test's temporary folder.
bool havePython() { return std::system("python3 -c '' >/dev/null 2>&1") == 0; }

// Saves the script as script.py in the folder, runs it and returns the result of std::system, 0
// when the script succeeded. The shell splits `args` at blanks, which is how one string carries
// several arguments.
int runPython(const quillery::testing::TempFolder& dir, const std::string& script, const std::string& args) {
    quillery::testing::writeFile(dir.file("script.py"), script);
    return std::system(("python3 " + dir.file("script.py") + " " + args).c_str());
}

// Writes `recs` as a collection and exports it to ours.csv in `dir`.
void exportToOurs(const quillery::testing::TempFolder& dir, const std::vector<store::BookRecord>& recs) {
    quillery::testing::writeRecords(dir.file("ours.qly"), recs);
    quillery::testing::RecordingUi ui;
    // ASSERT returns only from this function, so the callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(exchange::convertToCsv(dir.file("ours.qly"), dir.file("ours.csv"), ui).outcome,
              exchange::ConversionResult::Outcome::Done);
}

// Written with CR LF line ends, and with line feeds alone (in a file without any CR LF, a line
// feed outside quotation marks ends a record).
TEST(PythonCsv, MinimalQuotingFileImports) {
    if (!havePython()) GTEST_SKIP() << "python3 is not installed";
    for (const std::string ends : {"crlf", "lf"}) {
        SCOPED_TRACE(ends);
        quillery::testing::TempFolder dir;
        const std::string script = R"PY(
import csv, sys
end = "\r\n" if sys.argv[2] == "crlf" else "\n"
rows = [
    ["Dune", "", 12.5, "Ann, my sister", "", "Science fiction", "Frank Herbert", "", "Shelf \"B\""]
        + [""] * 14 + [0, 80000, 123456, 80001, -1, "Herbert (Dune)", "", "", "Dune (Herbert)", 3,
        "First line" + end + "second line\nthird", "Caf\u00e9 \u2013 cr\u00e8me"],
    ["Short row", "1/2/99", -3],
    [],
    ["Extra", "", "", "", "", "", "", "", "", "", "", 7] + [""] * 23 + ["extra 1", "extra, 2"],
]
with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    w = csv.writer(f, lineterminator=end)
    w.writerows(rows)
    w.writerow(["Last"])
)PY";
        ASSERT_EQ(runPython(dir, script, dir.file("py.csv") + " " + ends), 0);
        quillery::testing::RecordingUi ui;
        auto imported = exchange::convertFromCsv(dir.file("py.csv"), dir.file("py.qly"), ui);
        ASSERT_EQ(imported.outcome, exchange::ConversionResult::Outcome::Done) << ui.messages.at(0);
        const auto books = quillery::testing::readCollection(dir.file("py.qly"));
        // Four rows and the one written last. The empty row counts as a record with blank fields,
        // while the line breaks inside quotation marks start no record.
        ASSERT_EQ(books.size(), 5u);
        // The first line fills the header record, but its values are stored like any other
        // record's, so they can be checked here.
        const auto& a = books[0];
        EXPECT_EQ(fieldText(a, "TITLE"), "Dune");
        EXPECT_EQ(fieldText(a, "BUYPRICE"), "12.50");
        EXPECT_EQ(fieldText(a, "GIVENTO"), "Ann, my sister");
        EXPECT_EQ(fieldText(a, "AUTHOR"), "Frank Herbert");
        EXPECT_EQ(fieldText(a, "LOCATION"), "Shelf \"B\"");
        EXPECT_EQ(fieldText(a, "CREATEDDATE"), "80000");
        EXPECT_EQ(fieldText(a, "CHANGEDTIME"), "-1");
        EXPECT_EQ(fieldText(a, "TITLEKEY"), "Dune (Herbert)");
        EXPECT_EQ(fieldText(a, "LISTBYSTARS"), "3");
        // The first break inside the quoted text follows the file's line ends, the second is a
        // lone line feed in both runs. Neither may be converted, nor end the record in the CR LF
        // file.
        EXPECT_EQ(fieldText(a, "CONTENTS"),
                  "First line" + std::string(ends == "crlf" ? "\r\n" : "\n") + "second line\nthird");
        EXPECT_EQ(fieldText(a, "CAST"), "Caf\xc3\xa9 \xe2\x80\x93 cr\xc3\xa8me");
        // A row that stops early leaves its remaining fields blank: this one has three values, so
        // AUTHOR is empty.
        EXPECT_EQ(fieldText(books[1], "BUYPRICE"), "-3.00");
        EXPECT_EQ(fieldText(books[1], "AUTHOR"), "");
        EXPECT_EQ(fieldText(books[2], "TITLE"), "");
        EXPECT_EQ(fieldText(books[3], "VALUE"), "7.00");
        // CAST is the 35th and last column. It must stay blank here and not take over "extra 1"
        // from the 36th.
        EXPECT_EQ(fieldText(books[3], "CAST"), "");
        EXPECT_EQ(fieldText(books[4], "TITLE"), "Last");
    }
}

// Our export, rewritten by Python with every value quoted (as spreadsheets that quote every cell
// write it), imports as the very same records: a quoted number reads as the number it holds.
TEST(PythonCsv, EveryValueQuotedComesBackTheSame) {
    if (!havePython()) GTEST_SKIP() << "python3 is not installed";
    std::vector<store::BookRecord> recs(4);
    // Record 0 is the header: it gets a creation date and time but no title, and the loop below
    // therefore builds no keys for it.
    recs[0].created.date = 80000;
    recs[0].created.time = 4500001;
    recs[1].title = "Dune";
    recs[1].author = "Frank Herbert";
    (void)recs[1].buyPrice.setCents(1250);
    (void)recs[1].value.setCents(-375);
    // The smallest 32-bit integer, written as a difference because 2147483648 does not fit an int
    // before the minus sign is applied.
    recs[1].changed.date = -2147483647 - 1;
    recs[1].reservedSortFlag = 255;
    recs[2].title = "Emma";
    (void)recs[2].buyPrice.setCents(9999999);
    (void)recs[2].value.setCents(5);
    recs[2].deleted = 1;
    recs[3].title = "Free";
    for (store::BookRecord& r : recs)
        if (!r.title.blank()) store::buildKeys(r);

    quillery::testing::TempFolder dir;
    ASSERT_NO_FATAL_FAILURE(exportToOurs(dir, recs));
    const std::string script = R"PY(
import csv, sys
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
with open(sys.argv[2], "w", newline="", encoding="utf-8") as f:
    csv.writer(f, quoting=csv.QUOTE_ALL).writerows(rows)
)PY";
    ASSERT_EQ(runPython(dir, script, dir.file("ours.csv") + " " + dir.file("quoted.csv")), 0);
    // Makes sure that Python did quote the numbers (1250 cents are exported as 12.50). Otherwise
    // the import below would only repeat the plain case.
    ASSERT_NE(quillery::testing::readFile(dir.file("quoted.csv")).find("\"12.50\""), std::string::npos);

    quillery::testing::RecordingUi back;
    ASSERT_EQ(exchange::convertFromCsv(dir.file("quoted.csv"), dir.file("back.qly"), back).outcome,
              exchange::ConversionResult::Outcome::Done);
    // The message is evaluated only when the check fails, so at(0) is not reached with an empty
    // list.
    EXPECT_TRUE(back.messages.empty()) << back.messages.at(0);
    const auto books = quillery::testing::readCollection(dir.file("back.qly"));
    ASSERT_EQ(books.size(), recs.size());
    // Compares the declared fields as text, the sort keys and the deleted mark among them, so a
    // column that shifted or lost its value shows up by name.
    for (size_t n = 0; n < recs.size(); ++n)
        for (const records::FieldDecl& f : store::bookFileDecl().fields)
            EXPECT_EQ(fieldText(books[n], f.name), fieldText(recs[n], f.name))
                << "record " << n << " " << f.name;
}

// What a file from another program loses is said at the end, with the lines, and the import still
// succeeds: a book on line 1 (read as the header record), values of number columns that are not
// numbers, and lines with more than 35 values.
TEST(PythonCsv, WhatDoesNotComeThroughIsSaidWithItsLines) {
    if (!havePython()) GTEST_SKIP() << "python3 is not installed";
    quillery::testing::TempFolder dir;
    const std::string script = R"PY(
import csv, sys
rows = [
    ["Dune", "", "12.50", "", "", "Science fiction", "Frank Herbert"],
    ["Emma", "", " 8.5 ", "", "", "", "", "", "", "", "", "2e1"],
    ["Priced", "", "1,234.00", "", "", "", "", "", "", "", "", "n/a"],
    ["Blank", "", "", "", "", "", "", "", "", "", "", ""],
    ["Wide"] + [""] * 34 + ["36th"],
    ["Bare"],
]
with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    csv.writer(f, quoting=csv.QUOTE_ALL).writerows(rows)
with open(sys.argv[1], "a", newline="", encoding="utf-8") as f:
    f.write("Bare price,,abc,,,,,,,,,7.25\r\n")
)PY";
    ASSERT_EQ(runPython(dir, script, dir.file("other.csv")), 0);
    quillery::testing::RecordingUi ui;
    ASSERT_EQ(exchange::convertFromCsv(dir.file("other.csv"), dir.file("other.qly"), ui).outcome,
              exchange::ConversionResult::Outcome::Done);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0],
              "Line 1 is read as the collection's header record, so \"Dune\" on it is not a book of the new "
              "collection; add an empty first line to import it.");
    EXPECT_EQ(
        ui.messages[1],
        "3 values in number columns were not numbers and read as 0 (lines 3, 7); 1 line has more than 35 "
        "values, and those after the 35th were not read (line 5).");
    const auto books = quillery::testing::readCollection(dir.file("other.qly"));
    ASSERT_EQ(books.size(), 7u);
    EXPECT_EQ(fieldText(books[0], "BUYPRICE"), "12.50");  // the header record holds line 1 as it stands
    EXPECT_EQ(fieldText(books[1], "BUYPRICE"), "8.50");
    // "2e1" is read with its exponent: 2 times 10 is 20.00.
    EXPECT_EQ(fieldText(books[1], "VALUE"), "20.00");
    EXPECT_EQ(fieldText(books[2], "BUYPRICE"), "0.00");
    EXPECT_EQ(fieldText(books[3], "VALUE"), "0.00");
    EXPECT_EQ(fieldText(books[4], "CAST"), "");
    EXPECT_EQ(fieldText(books[6], "VALUE"), "7.25");
}

TEST(PythonCsv, ReadsOurExportAsTheSameValues) {
    if (!havePython()) GTEST_SKIP() << "python3 is not installed";
    std::vector<store::BookRecord> recs(3);
    recs[0].created.date = 80000;
    recs[0].created.time = 4500001;
    // The values most likely to be spoiled on the way: quotation marks and commas, leading blanks,
    // both kinds of line break and a letter outside ASCII.
    recs[1].title = "\"Quoted\", and more";
    recs[1].author = "  Le Guin";
    recs[1].contents = "One\r\nTwo\nThree, \"four\"";
    recs[1].cast = "Caf\xc3\xa9";
    (void)recs[1].buyPrice.setCents(-350);
    (void)recs[1].value.setCents(9999999);
    recs[1].deleted = 1;
    recs[1].reservedSortFlag = 255;
    store::buildKeys(recs[1]);
    recs[2].title = "Plain";
    recs[2].changed.date = -2147483647 - 1;

    quillery::testing::TempFolder dir;
    ASSERT_NO_FATAL_FAILURE(exportToOurs(dir, recs));

    // One line per record: its values as hex of their UTF-8 bytes, separated by blanks.
    const std::string script = R"PY(
import csv, sys
with open(sys.argv[1], newline="", encoding="utf-8") as f, open(sys.argv[2], "w") as out:
    for row in csv.reader(f):
        out.write(" ".join(v.encode("utf-8").hex() or "-" for v in row) + "\n")
)PY";
    ASSERT_EQ(runPython(dir, script, dir.file("ours.csv") + " " + dir.file("values.txt")), 0);
    std::ifstream in(dir.file("values.txt"));
    std::string textLine;
    size_t n = 0;
    // Hex keeps the line breaks inside the values out of this file, so one line read here is one
    // record.
    while (std::getline(in, textLine)) {
        // Stops before recs[n] is read out of range if Python saw more records than were written.
        // Too few are caught by the count after the loop.
        ASSERT_LT(n, recs.size());
        std::istringstream words(textLine);
        std::vector<std::string> values;
        // Reading by words skips runs of blanks, so an empty value would vanish and shift those
        // after it; the script writes "-" in its place. Otherwise two digits make one byte: "c3a9"
        // gives C3 and A9, the UTF-8 form of é.
        for (std::string hex; words >> hex;) {
            std::string v;
            if (hex != "-")
                for (size_t i = 0; i + 1 < hex.size(); i += 2)
                    v += char(std::stoi(hex.substr(i, 2), nullptr, 16));
            values.push_back(v);
        }
        const auto& fields = store::bookFileDecl().fields;
        // The number of values must equal the number of declared fields before the two lists are
        // walked with one index.
        ASSERT_EQ(values.size(), fields.size()) << "record " << n;
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(values[i], fieldText(recs[n], fields[i].name))
                << "record " << n << " " << fields[i].name;
        ++n;
    }
    EXPECT_EQ(n, recs.size());
}

}  // namespace
