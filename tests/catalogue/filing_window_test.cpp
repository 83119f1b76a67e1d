// Customize, Filing Order in the window: the choice lists again, lights its menu item, moves the
// letter bar's jumps and is kept in the settings file for the next start; so is the field that
// names the language of titles.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QListView>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "catalogue/core/controls.h"
#include "catalogue/language_field_window.h"
#include "support/collection_writer.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

namespace {

std::string fileText(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

}  // namespace

TEST_F(CatalogueWindowTest, FilingOrderListsAgainAndIsKeptInTheSettings) {
    ::setenv("LC_ALL", "C", 1);
    makeCollection("Example.qly", {{"Zorba the Greek", "Kazantzakis", ""},
                                   {"apple pie", "Baker", ""},
                                   {"Émile", "Rousseau", ""},
                                   {"The Hobbit", "Tolkien", ""},
                                   {"Œuvres", "Rimbaud", ""}});
    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [](User& u) {
        EXPECT_TRUE(u.window().isChecked(kFilingCodes));
        EXPECT_FALSE(u.window().isChecked(kFilingLibrary));
        EXPECT_EQ(u.text(kFieldTitle), "The Hobbit");  // capitals first, accents after z
        u.press(kLetterA + 20);                        // U: the first key from U on
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Zorba the Greek");
        u.choose(kFilingLibrary);
    });
    script.on(title, [](User& u) {
        EXPECT_TRUE(u.window().isChecked(kFilingLibrary));
        EXPECT_FALSE(u.window().isChecked(kFilingCodes));
        EXPECT_EQ(u.text(kFieldTitle), "apple pie");
        EXPECT_EQ(u.selectedRow(kBookList), 0);
        u.pick(kBookList, 2);
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "The Hobbit");  // filed under H, shown as it is
        u.press(kLetterA + 14);                        // O
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Œuvres");
        u.press(kLetterA + 4);  // E
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Émile");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_NE(fileText(m_options.settingsFile).find("[Filing]\nOrder=library"), std::string::npos)
        << fileText(m_options.settingsFile);

    // The next start files as the settings say, until the user goes back.
    const std::string remembered = titleFor((m_dir / "Example.qly").string());
    Script again;
    again.on(remembered, [](User& u) {
        EXPECT_TRUE(u.window().isChecked(kFilingLibrary));
        EXPECT_EQ(u.text(kFieldTitle), "apple pie");
        u.choose(kFilingCodes);
    });
    again.on(remembered, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "The Hobbit");
        u.choose(kFileExit);
    });
    run(again);
    EXPECT_TRUE(again.done());
    ::unsetenv("LC_ALL");
}

TEST_F(CatalogueWindowTest, TheLanguageOfTitlesComesFromAFieldByItsCaptionAndIsKeptInTheSettings) {
    ::setenv("LC_ALL", "C", 1);  // English articles for a title whose language is not named
    const struct {
        const char* title;
        const char* language;
    } books[] = {{"Le Petit Prince", "French"},
                 {"Die Hard", ""},
                 {"Nada", ""},
                 {"Die Blechtrommel", "Deutsch"},
                 {"Zazie dans le m\xC3\xA9tro", "fr"}};
    std::vector<store::BookRecord> recs(std::size(books));
    for (size_t i = 0; i < recs.size(); ++i) {
        recs[i].title = books[i].title;
        recs[i].author = "Author";
        recs[i].custom1 = books[i].language;
        store::buildKeys(recs[i]);
    }
    quillery::testing::writeCollection((m_dir / "Example.qly").string(), recs);
    // Custom1 is captioned "Language": the window offers the field by its caption.
    std::ofstream(m_options.settingsFile) << "[field17]\nf17=Language\n[Filing]\nOrder=library\n";
    const std::vector<std::string>& fields = languageFieldChoices();
    const auto custom1 = std::find(fields.begin(), fields.end(), "CUSTOM1");
    ASSERT_NE(custom1, fields.end());
    const int languageRow = int(custom1 - fields.begin()) + 1;
    // The titles of the list's rows, as the list box shows their keys.
    auto listed = [](User& u) {
        std::vector<std::string> titles;
        for (const QListView* view : u.window().widget()->findChildren<QListView*>()) {
            if (view->model()->rowCount() != 5) continue;
            for (int r = 0; r < 5; ++r) {
                const std::string key = view->model()->index(r, 0).data().toString().toStdString();
                titles.push_back(key.substr(0, key.rfind(" (Author)")));
            }
        }
        return titles;
    };
    const std::vector<std::string> byLocale = {"Die Blechtrommel", "Die Hard", "Le Petit Prince", "Nada",
                                               "Zazie dans le m\xC3\xA9tro"};
    const std::vector<std::string> byLanguage = {"Die Blechtrommel", "Die Hard", "Nada", "Le Petit Prince",
                                                 "Zazie dans le m\xC3\xA9tro"};

    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [&](User& u) {
        EXPECT_EQ(listed(u), byLocale);
        u.choose(kFilingLanguage);
    });
    script.on(kLanguageFieldTitle, [&](User& u) {
        const QListView* view = u.window().widget()->findChild<QListView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->model()->index(0, 0).data().toString().toStdString(), "(locale)");
        EXPECT_EQ(view->model()->index(languageRow, 0).data().toString().toStdString(), "Language");
        EXPECT_EQ(u.selectedRow(kLanguageFieldList), 0);
        u.pick(kLanguageFieldList, languageRow);
        u.press(kLanguageFieldOk);
    });
    script.on(title, [&](User& u) {
        EXPECT_EQ(listed(u), byLanguage);
        u.press(kLetterA + 15);  // P
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Le Petit Prince");
        u.pick(kBookList, 1);
    });
    // A book saved with a language files by it at once, and stays the one shown.
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Die Hard");
        u.type(kFieldCustom1, "German");
    });
    script.on(title, [](User& u) { u.press(kSaveButton); });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Die Hard");
        EXPECT_EQ(u.selectedRow(kBookList), 1);  // Blechtrommel, Hard, Nada, ...
        u.press(kLetterA + 7);                   // H
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Die Hard");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_NE(fileText(m_options.settingsFile).find("LanguageField=CUSTOM1"), std::string::npos)
        << fileText(m_options.settingsFile);

    // The next start files by the field again, until the user goes back to the locale's language.
    const std::string remembered = titleFor((m_dir / "Example.qly").string());
    Script again;
    again.on(remembered, [](User& u) {
        u.press(kLetterA + 7);  // H
    });
    again.on(remembered, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Die Hard");
        u.choose(kFilingLanguage);
    });
    again.on(kLanguageFieldTitle, [&](User& u) {
        EXPECT_EQ(u.selectedRow(kLanguageFieldList), languageRow);
        u.pick(kLanguageFieldList, 0);
        u.press(kLanguageFieldOk);
    });
    again.on(remembered, [&](User& u) {
        EXPECT_EQ(listed(u), byLocale);
        u.choose(kFileExit);
    });
    run(again);
    EXPECT_TRUE(again.done());
    EXPECT_NE(fileText(m_options.settingsFile).find("LanguageField=\n"), std::string::npos)
        << fileText(m_options.settingsFile);
    ::unsetenv("LC_ALL");
}
