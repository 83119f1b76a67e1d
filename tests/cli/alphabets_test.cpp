// Books in other alphabets through import, export, the list and every report: widths count
// characters, so a field of 100 holds 100 letters of any script, and a cut never halves one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/cli_run.h"
#include "platform/reporting/pdf_text.h"
#include "platform/text/fixed_string.h"
#include "platform/text/utf8.h"
#include "support/temp_folder.h"

namespace {

using quillery::text::firstChars;

// `seed` repeated to exactly `chars` characters.
std::string fill(std::string_view seed, size_t chars) {
    std::string s;
    while (quillery::text::charCount(s) < chars) s += seed;
    return std::string(firstChars(s, chars));
}

// The same as a field keeps it: without trailing blanks.
std::string kept(std::string_view seed, size_t chars) {
    return std::string(quillery::text::rtrim(fill(seed, chars)));
}

std::string withoutBlanks(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); }), s.end());
    return s;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Script {
    const char* name;
    const char* seed;
};
const Script kScripts[] = {
    {"Cyrillic", "Война и мир, том первый "},
    {"Greek", "Η Οδύσσεια του Ομήρου "},
    {"Japanese", "吾輩は猫である。夏目漱石の長編小説"},
    {"accented Latin", "Œuvres complètes — Tome "},
};

// The text columns (1-based) filled with a script, and their widths in characters (the notes: 2000
// characters of their 5000, more than 5000 bytes in Japanese).
struct Column {
    int number;
    size_t width;
};
const Column kTextColumns[] = {{1, 100}, {4, 50},  {6, 80},  {7, 80},  {8, 15},  {9, 80},
                               {10, 25}, {11, 80}, {13, 50}, {14, 50}, {15, 50}, {16, 50},
                               {17, 80}, {18, 50}, {19, 80}, {20, 10}, {21, 80}, {34, 2000}};

// One book: every text column holds the script at its full width, the title given 20 characters
// more than it holds; dates and prices as day numbers and amounts.
std::string bookLine(const Script& s) {
    std::vector<std::string> values(35);
    for (const Column& c : kTextColumns)
        values[size_t(c.number - 1)] = "\"" + fill(s.seed, c.number == 1 ? c.width + 20 : c.width) + "\"";
    values[1] = values[4] = values[21] = "\"81234\"";
    values[2] = "12.50";
    values[11] = "20.00";
    std::string line;
    for (size_t i = 0; i < values.size(); ++i) line += (i ? "," : "") + values[i];
    return line + "\r\n";
}

class Alphabets : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream out(csv, std::ios::binary);
        out << "\r\n";
        for (const Script& s : kScripts) out << bookLine(s);
        // A title key of 47 characters in 51 bytes, whole with its closing parenthesis.
        out << "\"Œuvres complètes — Tome 1\",,,,,,\"Baudelaire, Charles\"\r\n";
        out.close();
        const CliResult r = runCli({"import", csv, "--to", qly});
        ASSERT_EQ(r.status, 0) << r.out;
    }
    quillery::testing::TempFolder folder{"alphabets"};
    std::string csv = folder.file("books.csv");
    std::string qly = folder.file("books.qly");
};

TEST_F(Alphabets, ImportAndExportKeepEveryFieldWholeToItsWidthInCharacters) {
    const std::string back = folder.file("back.csv");
    const CliResult r = runCli({"export", qly, "--to", back});
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string text = slurp(back);
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.name);
        for (const Column& c : kTextColumns) {
            // The title was 120 characters: it keeps 100, the next character does not follow.
            const std::string value = "\"" + kept(s.seed, c.width) + "\"";
            EXPECT_NE(text.find(value), std::string::npos) << "column " << c.number;
        }
        EXPECT_NE(text.find("\"" + kept(s.seed, 100) + "\",\"81234\",12.50,"), std::string::npos);
    }
}

TEST_F(Alphabets, TheListShowsKeysOfTheirWidthInCharacters) {
    CliResult r = runCli({"list", qly});
    ASSERT_EQ(r.status, 0) << r.out;
    std::istringstream lines(r.out);
    std::vector<std::string> shown;
    for (std::string l; std::getline(lines, l);) shown.push_back(l);
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.name);
        // The title key is 50 characters of a 100-character title.
        EXPECT_NE(std::find(shown.begin(), shown.end(), kept(s.seed, 50)), shown.end()) << r.out;
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Œuvres complètes — Tome 1 (Baudelaire, Charles)"),
              shown.end())
        << r.out;

    r = runCli({"list", qly, "--by-author"});
    ASSERT_EQ(r.status, 0) << r.out;
    for (const Script& s : kScripts) {
        // The author key is 80 characters: the author, whole, and the start of the title.
        const std::string author = kept(s.seed, 80);
        EXPECT_NE(r.out.find(author + "\n"), std::string::npos) << s.name << "\n" << r.out;
    }
}

// A report column cuts a text at its printed width; what it prints of a field is whole characters
// from the field's start, and the notes, where they are printed, are whole.
TEST_F(Alphabets, EveryReportPrintsTheTextsUnbroken) {
    const CliResult list = runCli({"report", "--list"});
    ASSERT_EQ(list.status, 0) << list.out;
    std::istringstream lines(list.out);
    for (std::string l; std::getline(lines, l);) {
        const std::string name = l.substr(0, l.find(' '));
        SCOPED_TRACE(name);
        const std::string pdf = folder.file(name + ".pdf");
        const CliResult r = runCli({"report", name, qly, "--pdf", pdf, "--quiet"});
        ASSERT_EQ(r.status, 0) << r.out;
        const std::string text = quillery::reporting::pdfLayoutText(pdf);
        EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << "a broken character\n" << text;
        const std::string printed = withoutBlanks(text);
        for (const Script& s : kScripts)
            EXPECT_NE(printed.find(withoutBlanks(fill(s.seed, 12))), std::string::npos) << s.name << "\n"
                                                                                        << text;
        if (name != "notes" && name != "all-fields") continue;
        for (const Script& s : kScripts)
            EXPECT_NE(printed.find(withoutBlanks(fill(s.seed, 2000))), std::string::npos) << s.name << "\n"
                                                                                          << text;
    }
}

}  // namespace
