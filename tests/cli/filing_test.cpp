// quillery-cli list in library filing: the option, the setting, and the default order of
// character codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli/cli_run.h"
#include "platform/reporting/pdf_text.h"
#include "store/book_record.h"
#include "support/collection_writer.h"
#include "support/filing_titles.h"
#include "support/temp_folder.h"

using namespace quillery;
using quillery::testing::kFiledBooks;

namespace {

class CliFiling : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", folder.file("config").c_str(), 1);
        ::setenv("LC_ALL", "C", 1);  // the root collation with the English articles
        std::vector<store::BookRecord> recs(kFiledBooks.size());
        for (size_t i = 0; i < recs.size(); ++i) {
            const auto& b = kFiledBooks[kFiledBooks.size() - 1 - i];
            recs[i].title = b.title;
            recs[i].author = b.author;
            store::buildKeys(recs[i]);
        }
        quillery::testing::writeCollection(path, recs);
        std::vector<std::string> keys;
        for (size_t i = 0; i < recs.size(); ++i) keys.push_back(recs[recs.size() - 1 - i].titleKey.str());
        for (const auto& k : keys) library += k + "\n";
        std::sort(keys.begin(), keys.end());
        for (const auto& k : keys) codes += k + "\n";
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("LC_ALL");
    }
    void setting(const std::string& order) {
        std::filesystem::create_directories(folder.file("config/quillery"));
        std::ofstream(folder.file("config/quillery/quillery.ini")) << "[Filing]\nOrder=" << order << "\n";
    }

    const quillery::testing::TempFolder folder{"cli-filing"};
    const std::string path = folder.file("books.qly");
    std::string library, codes;
};

}  // namespace

TEST_F(CliFiling, ListFilesByTheOptionOrElseByTheSetting) {
    struct Case {
        const char* setting;  // nullptr: no settings file
        std::vector<std::string> options;
        const std::string* out;
    } cases[] = {
        {nullptr, {}, &codes},     {nullptr, {"--filing", "library"}, &library},
        {"library", {}, &library}, {"Library", {"--filing", "codes"}, &codes},
        {"codes", {}, &codes},     {"", {}, &codes},
    };
    for (const Case& c : cases) {
        if (c.setting) setting(c.setting);
        std::vector<std::string> args = {"list", path};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.out, *c.out) << (c.setting ? c.setting : "(none)") << " " << c.options.size();
    }
    const CliResult bad = runCli({"list", path, "--filing", "dewey"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("--filing takes library or codes, not \"dewey\""), std::string::npos) << bad.out;
}

namespace {

// Where each of `titles` first stands in `text` after the one before it; npos from the first
// that does not come after the one before it.
std::vector<size_t> positionsInOrder(const std::string& text, const std::vector<std::string>& titles) {
    std::vector<size_t> at;
    size_t from = 0;
    for (const std::string& t : titles) {
        from = text.find(t, from);
        at.push_back(from);
        if (from == std::string::npos) break;
        from += t.size();
    }
    return at;
}

}  // namespace

TEST_F(CliFiling, ASortedReportAndItsRangeFileAsTheListDoes) {
    const std::string pdf = folder.file("title.pdf");
    const CliResult r = runCli({"report", "title", path, "--pdf", pdf, "--filing", "library"});
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string text = reporting::pdfLayoutText(pdf);
    std::vector<std::string> titles;
    for (const auto& b : kFiledBooks) titles.push_back(std::string(b.title).substr(0, 24));
    const std::vector<size_t> at = positionsInOrder(text, titles);
    ASSERT_EQ(at.size(), titles.size()) << titles[at.size() - 1] << " out of order in\n" << text;
    EXPECT_NE(at.back(), std::string::npos) << text;

    // The order of character codes (letters folded as the key does) puts accents after z.
    ASSERT_EQ(runCli({"report", "title", path, "--pdf", pdf}).status, 0);
    const std::string codes = reporting::pdfLayoutText(pdf);
    EXPECT_LT(codes.find("Zorba"), codes.find("Émile")) << codes;

    // The custom report's range from "m" to "p" holds what files under M to P; a title picked as
    // a bound files as the title does, so it lies within its own range.
    struct Case {
        const char* filing;
        const char *from, *to;
        std::vector<std::string> in, out;
    } cases[] = {
        {"library",
         "m",
         "p",
         {"Madame Bovary", "Mémoires d'Hadrien", "Nada", "Ñandú", "O Alquimista", "Œuvres complètes",
          "Ørsted's Legacy", "Pride and Prejudice"},
         {"Lord of the Flies", "Strassburg", "The Hobbit", "Les Misérables"}},
        {"codes",
         "m",
         "p",
         {"Madame Bovary", "Mémoires d'Hadrien", "Nada", "O Alquimista"},
         {"Pride and Prejudice", "Œuvres complètes", "Ñandú", "Lord of the Flies"}},
        {"library", "The Hobbit", "The Hobbit", {"The Hobbit"}, {"Het Achterhuis", "I promessi sposi"}},
        {"library",
         "The Hobbit",
         "Jane Eyre",
         {"The Hobbit", "I promessi sposi", "Jane Eyre"},
         {"Harry Potter", "Kafka on the Shore"}},
        {"library",
         "Gone with the Wind",
         "The Hobbit",
         {"Gone with the Wind", "Harry Potter", "Het Achterhuis", "The Hobbit"},
         {"Gödel, Escher, Bach", "I promessi sposi"}},
        // By character codes the article stays: "The Hobbit" files under T.
        {"codes", "The Hobbit", "The Hobbit", {"The Hobbit"}, {"The Catcher in the Rye", "Het Achterhuis"}},
    };
    for (const Case& c : cases) {
        const CliResult custom =
            runCli({"report", "custom", path, "--pdf", pdf, "--fields", "title", "--sort", "Title", "--from",
                    c.from, "--to", c.to, "--filing", c.filing});
        ASSERT_EQ(custom.status, 0) << custom.out;
        const std::string range = reporting::pdfLayoutText(pdf);
        EXPECT_NE(positionsInOrder(range, c.in).back(), std::string::npos)
            << c.filing << " " << c.from << "-" << c.to << "\n"
            << range;
        for (const std::string& t : c.out)
            EXPECT_EQ(range.find(t), std::string::npos)
                << c.filing << " " << c.from << "-" << c.to << " " << t;
    }
}

TEST_F(CliFiling, FindIgnoresAccentsWhenAsked) {
    const CliResult plain = runCli({"find", "emile", path, "--ignore-case"});
    EXPECT_EQ(plain.status, 1) << plain.out;
    const CliResult r = runCli({"find", "emile", path, "--ignore-case", "--ignore-accents"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "\xC3\x89mile (Rousseau, Jean-Jacques)\n");
    const CliResult ligature = runCli({"find", "oeuvres", path, "--ignore-accents", "--ignore-case"});
    EXPECT_EQ(ligature.out, "\xC5\x92uvres compl\xC3\xA8tes (Rimbaud, Arthur)\n");
}

TEST_F(CliFiling, FindListsItsResultsInTheFilingOrder) {
    const CliResult library = runCli({"find", "Austen", path, "--filing", "library"});
    EXPECT_EQ(library.out, "emma (Austen, Jane)\nEmma (Austen, Jane)\nPride and Prejudice (Austen, Jane)\n");
    const CliResult codes = runCli({"find", "Austen", path, "--filing", "codes"});
    EXPECT_EQ(codes.out, "Emma (Austen, Jane)\nPride and Prejudice (Austen, Jane)\nemma (Austen, Jane)\n");
    EXPECT_EQ(runCli({"find", "Austen", path, "--filing"}).status, 2);
}

// quillery-cli starts without ICU: library filing and the accent fold come from a module beside it,
// loaded when a command first needs them. A copy of the program without its module still does
// everything else, and says why it cannot file or fold.
TEST_F(CliFiling, LoadsItsFilingPartOnlyWhenItFilesOrFoldsAccents) {
    const CliResult libraries = runProgram("ldd", {QUILLERY_CLI});
    ASSERT_EQ(libraries.status, 0) << libraries.out;
    EXPECT_EQ(libraries.out.find("libicu"), std::string::npos) << libraries.out;

    const std::string lone = folder.file("lone/quillery-cli");
    std::filesystem::create_directories(folder.file("lone"));
    std::filesystem::copy_file(QUILLERY_CLI, lone);
    EXPECT_EQ(runProgram(lone, {"list", path}).out, codes);
    EXPECT_EQ(runProgram(lone, {"find", "Austen", path}).status, 0);
    const std::vector<std::string> needing[] = {
        {"list", path, "--filing", "library"},
        {"find", "emile", path, "--ignore-accents"},
    };
    for (const auto& args : needing) {
        const CliResult r = runProgram(lone, args);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_NE(r.out.find("quillery-cli: library filing and accent folding cannot be loaded: "),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find(folder.file("lone/quillery-filing.so")), std::string::npos) << r.out;
    }
    setting("library");
    EXPECT_EQ(runProgram(lone, {"list", path}).status, 1);
}

namespace {

// Titles of several languages, the value of the field that names each one's language, and where
// it files in an English locale with that field and without it.
struct LanguageBook {
    const char* title;
    const char* language;  // the value of Custom1
};
constexpr LanguageBook kLanguageBooks[] = {
    {"Le Petit Prince", "French"},
    {"Die Hard", ""},
    {"Die Blechtrommel", "de"},
    {"El Aleph", "Espa\xC3\xB1ol"},
    {"Les Mis\xC3\xA9rables", "fr_CA"},
    {"La Casa de Papel", "Klingon"},
    {"The Hobbit", "FRA"},
    {"Het Achterhuis", " Nederlands "},
    {"O Alquimista", "pt-BR"},
    {"Il Nome della Rosa", "ita"},
    {"A Tale of Two Cities", ""},
    {"Los Detectives Salvajes", "espanol"},
};

class CliTitleLanguage : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", folder.file("config").c_str(), 1);
        ::setenv("LC_ALL", "C", 1);
        std::vector<store::BookRecord> recs(std::size(kLanguageBooks));
        for (size_t i = 0; i < recs.size(); ++i) {
            recs[i].title = kLanguageBooks[i].title;
            recs[i].author = "Author";
            recs[i].custom1 = kLanguageBooks[i].language;
            recs[i].category = kLanguageBooks[i].language;
            store::buildKeys(recs[i]);
        }
        quillery::testing::writeCollection(path, recs);
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("LC_ALL");
    }
    void setting(const std::string& entries) {
        std::filesystem::create_directories(folder.file("config/quillery"));
        std::ofstream(folder.file("config/quillery/quillery.ini")) << "[Filing]\n" << entries;
    }
    static std::string keys(const std::vector<std::string>& titles) {
        std::string out;
        for (const std::string& t : titles) out += t + " (Author)\n";
        return out;
    }

    const quillery::testing::TempFolder folder{"cli-title-language"};
    const std::string path = folder.file("books.qly");
};

}  // namespace

TEST_F(CliTitleLanguage, EachTitleSetsAsideTheArticlesOfTheLanguageItsFieldNames) {
    // The book's language decides its articles alone: "The Hobbit" said to be French keeps its
    // "The"; a blank or unknown language is the locale's (English here): "Die Hard" stays at D.
    const std::string byLanguage =
        keys({"Het Achterhuis", "El Aleph", "O Alquimista", "Die Blechtrommel", "Los Detectives Salvajes",
              "Die Hard", "La Casa de Papel", "Les Mis\xC3\xA9rables", "Il Nome della Rosa",
              "Le Petit Prince", "A Tale of Two Cities", "The Hobbit"});
    const std::string byLocale =
        keys({"Die Blechtrommel", "Die Hard", "El Aleph", "Het Achterhuis", "The Hobbit",
              "Il Nome della Rosa", "La Casa de Papel", "Le Petit Prince", "Les Mis\xC3\xA9rables",
              "Los Detectives Salvajes", "O Alquimista", "A Tale of Two Cities"});
    struct Case {
        const char* settings;  // entries of [Filing]; nullptr: no settings file
        std::vector<std::string> options;
        const std::string* out;
    } cases[] = {
        {nullptr, {"--filing", "library"}, &byLocale},
        {nullptr, {"--filing", "library", "--language-field", "custom1"}, &byLanguage},
        {nullptr, {"--language-field", "CUSTOM1", "--filing", "library"}, &byLanguage},
        {"Order=library\nLanguageField=Custom1\n", {}, &byLanguage},
        {"Order=library\nLanguageField=custom1\n", {"--language-field", "none"}, &byLocale},
        {"Order=library\nLanguageField=MOV:CUSTOM1\n", {}, &byLanguage},
        {"Order=library\nLanguageField=Category\n", {}, &byLanguage},  // the same values there
        {"Order=library\nLanguageField=Title\n", {}, &byLocale},       // no language in a title
        {"Order=library\nLanguageField=Shoe size\n", {}, &byLocale},
        {"Order=library\nLanguageField=\n", {}, &byLocale},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder.file("config/quillery/quillery.ini"));
        if (c.settings) setting(c.settings);
        std::vector<std::string> args = {"list", path};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.out, *c.out) << (c.settings ? c.settings : "(none)") << " " << c.options.size();
    }

    // Under the character codes the field changes nothing.
    const CliResult codes = runCli({"list", path, "--filing", "codes", "--language-field", "custom1"});
    std::vector<std::string> sorted;
    for (const LanguageBook& b : kLanguageBooks) sorted.push_back(b.title);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(codes.out, keys(sorted));

    const CliResult bad = runCli({"list", path, "--language-field", "title"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("--language-field takes a text field of the book other than the title"),
              std::string::npos)
        << bad.out;
}

TEST_F(CliTitleLanguage, FindAndASortedReportFileEachTitleInItsLanguage) {
    const CliResult found =
        runCli({"find", "Author", path, "--filing", "library", "--language-field", "custom1"});
    EXPECT_EQ(found.status, 0) << found.out;
    EXPECT_EQ(found.out.substr(0, found.out.find('\n')), "Het Achterhuis (Author)");
    EXPECT_LT(found.out.find("Die Hard"), found.out.find("Le Petit Prince")) << found.out;

    const std::string pdf = folder.file("title.pdf");
    const CliResult r =
        runCli({"report", "title", path, "--pdf", pdf, "--filing", "library", "--language-field", "custom1"});
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string text = reporting::pdfLayoutText(pdf);
    const std::vector<std::string> titles = {"Het Achterhuis", "El Aleph",        "Die Blechtrommel",
                                             "Die Hard",       "Le Petit Prince", "The Hobbit"};
    EXPECT_NE(positionsInOrder(text, titles).back(), std::string::npos) << text;

    // The custom report's range: "p" to "p" holds the French "Le Petit Prince" only. A bound that
    // is a book's title files as that title does, in its book's language, so a title picked as
    // From or To lies within its own range; a bound that is no book's title files in the
    // locale's language ("Le Petit" under L).
    struct Case {
        const char *from, *to;
        std::vector<std::string> in, out;
    } cases[] = {
        {"p", "p", {"Le Petit Prince"}, {"Les Mis", "A Tale"}},
        {"a",
         "Le Petit Prince",
         {"Het Achterhuis", "La Casa de Papel", "Les Mis", "Il Nome della Rosa", "Le Petit Prince"},
         {"A Tale of Two Cities", "The Hobbit"}},
        {"Le Petit Prince",
         "z",
         {"Le Petit Prince", "A Tale of Two Cities", "The Hobbit"},
         {"Les Mis", "Il Nome della Rosa", "La Casa de Papel"}},
        // "The Hobbit" is said to be French: it keeps its "The" and files under T, as bound too.
        {"The Hobbit", "The Hobbit", {"The Hobbit"}, {"Le Petit Prince", "A Tale of Two Cities"}},
        {"a", "Le Petit", {"Die Hard", "La Casa de Papel"}, {"Les Mis", "Le Petit Prince"}},
        // A title typed in other letter case is that title all the same.
        {"a", "le petit prince", {"La Casa de Papel", "Le Petit Prince"}, {"A Tale of Two Cities"}},
        {"LE PETIT PRINCE", "z", {"Le Petit Prince", "The Hobbit"}, {"Les Mis", "La Casa de Papel"}},
    };
    for (const Case& c : cases) {
        const CliResult custom =
            runCli({"report", "custom", path, "--pdf", pdf, "--fields", "title", "--sort", "Title", "--from",
                    c.from, "--to", c.to, "--filing", "library", "--language-field", "custom1"});
        ASSERT_EQ(custom.status, 0) << custom.out;
        const std::string range = reporting::pdfLayoutText(pdf);
        EXPECT_NE(positionsInOrder(range, c.in).back(), std::string::npos) << c.from << "-" << c.to << "\n"
                                                                           << range;
        for (const std::string& t : c.out)
            EXPECT_EQ(range.find(t), std::string::npos) << c.from << "-" << c.to << " " << t;
    }

    // Books of one title in two languages: the bound is the widest of their two, so both lie
    // within it ("Die Hard" files under D, the German one under H).
    std::vector<store::BookRecord> recs(4);
    const std::pair<const char*, const char*> books[] = {
        {"Die Hard", ""}, {"Die Hard", "German"}, {"Dune", ""}, {"Ivanhoe", ""}};
    for (size_t i = 0; i < recs.size(); ++i) {
        recs[i].title = books[i].first;
        recs[i].author = "Author";
        recs[i].custom1 = books[i].second;
        store::buildKeys(recs[i]);
    }
    const std::string twice = folder.file("twice.qly");
    quillery::testing::writeCollection(twice, recs);
    ASSERT_EQ(
        runCli({"report", "custom", twice, "--pdf", pdf, "--fields", "title", "--sort", "Title", "--from",
                "Die Hard", "--to", "Die Hard", "--filing", "library", "--language-field", "custom1"})
            .status,
        0);
    const std::string both = reporting::pdfLayoutText(pdf);
    EXPECT_NE(positionsInOrder(both, {"Die Hard", "Dune", "Die Hard"}).back(), std::string::npos) << both;
    EXPECT_EQ(both.find("Ivanhoe"), std::string::npos) << both;
}
