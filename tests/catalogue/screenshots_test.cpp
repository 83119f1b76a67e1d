// The pictures of docs/: the catalogue window in both layouts, in German (with the custom report's
// options) and on a dark theme, and the notes page, taken from the real windows with a made-up
// collection. Not part of the suite; scripts/screenshots.sh runs it on a virtual X display
// (QUILLERY_SHOTS names the folder, QUILLERY_SHOT_COLLECTION the collection).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "catalogue/dark_palette.h"
#include "platform/ui/translation.h"
#include "support/filing_titles.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

namespace {

// The window as it is on screen now, frame left out, saved as `name` in the shots folder.
void shoot(ui::Window& w, const std::string& name) {
    QApplication::processEvents();
    QTest::qWait(300);  // the window manager places and draws the window
    const std::string file = std::string(std::getenv("QUILLERY_SHOTS")) + "/" + name;
    EXPECT_TRUE(w.widget()->grab().save(QString::fromStdString(file))) << file;
}

}  // namespace

TEST_F(CatalogueWindowTest, DISABLED_Screenshots) {
    const char* shots = std::getenv("QUILLERY_SHOTS");
    const char* collection = std::getenv("QUILLERY_SHOT_COLLECTION");
    ASSERT_TRUE(shots && collection)
        << "QUILLERY_SHOTS and QUILLERY_SHOT_COLLECTION must name a folder and a collection";
    std::filesystem::copy_file(collection, m_dir / "Example.qly");
    const std::string title = std::string(kTitleString) + " (*";
    struct Shot {
        CatalogueWindowOptions::Large large;
        const char* window;
        const char* notes;    // the notes page too, when named
        const char* options;  // the custom report's options too, when named
    };
    const QPalette desktop = QApplication::palette();
    for (const Shot& shot :
         {Shot{CatalogueWindowOptions::Large::Never, "catalogue-window.png", "notes-page.png", nullptr},
          Shot{CatalogueWindowOptions::Large::Always, "catalogue-window-large.png", nullptr, nullptr},
          Shot{CatalogueWindowOptions::Large::Never, "catalogue-window-de.png", nullptr,
               "custom-report-options-de.png"},
          Shot{CatalogueWindowOptions::Large::Never, "catalogue-window-dark.png", nullptr, nullptr}}) {
        // The third in German, as a user with a German locale sees it.
        if (std::string(shot.window).ends_with("-de.png"))
            ui::loadTranslations(QLocale(QLocale::German, QLocale::Germany));
        else
            ui::loadTranslations(QLocale::c());
        // The last one on a dark desktop theme.
        QApplication::setPalette(std::string(shot.window).ends_with("-dark.png") ? darkPalette() : desktop);
        m_options.large = shot.large;
        m_state = state::ProgramState();
        std::filesystem::remove(m_options.settingsFile);
        Script script;
        script.on(title, [&](User& u) {
            shoot(u.window(), shot.window);
            if (shot.notes) u.pick(kBookList, 3);
        });
        if (shot.notes) {
            script.on(title, [](User& u) { u.press(kCommentButton); });
            script.on("Quillery Notes Page", [&](User& u) {
                shoot(u.window(), shot.notes);
                u.press(3);
            });
        }
        if (shot.options) {
            script.on(title, [](User& u) { u.choose(kCustomReport); });
            script.on("Set Custom Report Options", [&](User& u) {
                shoot(u.window(), shot.options);
                u.close();
            });
        }
        script.on(title, [](User& u) { u.close(); });
        run(script);
        EXPECT_TRUE(script.done());
    }
    ui::loadTranslations(QLocale::c());
    QApplication::setPalette(desktop);
}

// The list of the sixty filed books in library filing, under the root collation.
TEST_F(CatalogueWindowTest, DISABLED_FilingScreenshot) {
    ASSERT_TRUE(std::getenv("QUILLERY_SHOTS")) << "QUILLERY_SHOTS must name a folder";
    ::setenv("LC_ALL", "C", 1);
    std::vector<Book> books;
    for (const auto& b : quillery::testing::kFiledBooks) books.push_back({b.title, b.author, "", 0});
    std::reverse(books.begin(), books.end());
    makeCollection("Example.qly", books);
    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [](User& u) { u.choose(kFilingLibrary); });
    script.on(title, [](User& u) { u.press(kLetterA + 7); });  // H: "The Hobbit" among the H's
    script.on(title, [](User& u) {
        shoot(u.window(), "catalogue-window-library-filing.png");
        u.close();
    });
    run(script);
    EXPECT_TRUE(script.done());
}
