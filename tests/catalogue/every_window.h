// Every window of the program, opened from the catalogue window as a user opens each: the dialogs
// of the menus and buttons, a report's and a label sheet's page choice, and the report preview
// with its own dialogs, shown two pages by two.
#pragma once

#include <QImage>
#include <functional>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "catalogue/other_catalogue_window.h"
#include "reports/report_preview_decl.h"

class EveryWindowTest : public CatalogueWindowTest {
  protected:
    // The titles of the windows visitEveryWindow() opens, as the program calls them.
    static std::vector<std::string> everyTitle() {
        return {"Find Matching Entries",
                "Set Field Names",
                "Set Custom Report Options",
                "Quillery Notes Page",
                "Quillery Librarian Page",
                "About Quillery",
                "Add by ISBN",
                "Check ISBN",
                "Possible Duplicates",
                "Display Graphic",
                quillery::catalogue::kOtherCatalogueTitle,
                "Choose Pages to Print",
                "Change the Report Display",
                "Jump to a Report Page",
                "Report Preview"};
    }

    // Opens each window in turn over a collection of 70 books, calls `look` on it as it waits
    // (the catalogue window's first), and goes on.
    void visitEveryWindow(const std::function<void(quillery::ui::User&)>& look) {
        using namespace quillery::catalogue;
        using quillery::ui::User;
        std::vector<Book> books;
        for (int i = 0; i < 70; ++i) books.push_back({"Book " + std::to_string(i), "Author", "Novel"});
        makeCollection("Example.qly", books);
        const std::string picture = (m_dir / "cover.png").string();
        QImage(20, 30, QImage::Format_RGB32).save(QString::fromStdString(picture));
        const std::string other = (m_dir / "goodreads_library_export.csv").string();
        std::filesystem::copy_file(std::string(QUILLERY_TEST_DATA) + "/migrate/goodreads_library_export.csv",
                                   other);
        const std::string catalogue = titleFor("Example.qly");
        const auto lookAndClose = [look](User& u) {
            look(u);
            u.close();
        };
        quillery::ui::Script script;
        const auto from = [&](quillery::ui::Script::Step choose, const std::string& title,
                              quillery::ui::Script::Step step) {
            script.on(catalogue, std::move(choose));
            script.on(title, std::move(step));
        };
        script.on(catalogue, look);
        from([](User& u) { u.choose(kBookFind); }, "Find Matching Entries", lookAndClose);
        from([](User& u) { u.choose(kCustomFields); }, "Set Field Names", lookAndClose);
        from([](User& u) { u.choose(kCustomReport); }, "Set Custom Report Options", lookAndClose);
        from([](User& u) { u.choose(kFilingLanguage); }, "Language of Titles", lookAndClose);
        from([](User& u) { u.press(kCommentButton); }, "Quillery Notes Page", lookAndClose);
        from([](User& u) { u.press(kLibraryButton); }, "Quillery Librarian Page", lookAndClose);
        from([](User& u) { u.choose(kHelpAbout); }, "About Quillery", lookAndClose);
        from([](User& u) { u.choose(kAddByIsbn); }, "Add by ISBN", lookAndClose);
        from([](User& u) { u.choose(kCheckIsbn); }, "Check ISBN", lookAndClose);
        from([](User& u) { u.choose(kPossibleDuplicates); }, "Possible Duplicates", lookAndClose);
        script.answerFile(picture, "Pick a Graphic File");
        script.on(catalogue, [](User& u) { u.choose(kGraphicNew); });
        from([](User& u) { u.choose(kGraphicView); }, "Display Graphic", lookAndClose);
        script.answerFile(other, "Select the Export of Another Catalogue");
        from([](User& u) { u.choose(kImportOtherCatalogue); }, kOtherCatalogueTitle, lookAndClose);
        from([](User& u) { u.choose(kJustAuthorReport); }, "Choose Pages to Print", lookAndClose);
        // A label sheet's page choice and its preview: three pages of thirty labels.
        from([](User& u) { u.choose(kAvery5160); }, "Choose Pages to Print",
             [look](User& u) {
                 look(u);
                 u.press(8);  // Preview...
             });
        script.on("Report Preview", [](User& u) { u.choose(quillery::reports::kPreviewChangeDisplay); });
        script.on("Change the Report Display", [look](User& u) {
            look(u);
            u.spin(3, 2);  // across
            u.spin(5, 2);  // down
            u.press(6);    // OK
        });
        script.on("Report Preview", [](User& u) { u.choose(quillery::reports::kPreviewJump); });
        script.on("Jump to a Report Page", lookAndClose);
        script.on("Report Preview", [look](User& u) {
            look(u);
            u.choose(quillery::reports::kPreviewExit);
        });
        script.on(catalogue, [](User& u) { u.choose(kFileExit); });
        run(script);
        EXPECT_TRUE(script.done());
    }
};
