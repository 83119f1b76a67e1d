// What a screen reader finds in the program: a name for every control it reaches, in the catalogue
// window, the report preview and every dialog, each opened for real the way a user opens it, and
// captions tied to their fields as their labels.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <map>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "catalogue/other_catalogue_window.h"
#include "reports/report_preview_decl.h"
#include "support/accessible_controls.h"

using namespace quillery;
using namespace quillery::catalogue;
using quillery::testing::reachedControls;
using quillery::testing::roleAndName;
using quillery::testing::unnamedControls;
using ui::Script;
using ui::User;

namespace {

bool contains(const std::vector<std::string>& all, const std::string& one) {
    return std::find(all.begin(), all.end(), one) != all.end();
}

}  // namespace

TEST_F(CatalogueWindowTest, EveryControlAScreenReaderReachesHasAName) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}, {"Dune", "Herbert", "SF"}});
    Script script;
    script.on(titleFor("Example.qly"), [](User& u) {
        QWidget* top = u.window().widget();
        EXPECT_EQ(unnamedControls(top), std::vector<std::string>{});
        const std::vector<std::string> controls = reachedControls(top);
        for (const std::string& want :
             {roleAndName(QAccessible::CheckBox, "Books starting with A"),
              roleAndName(QAccessible::CheckBox, "Books starting with Z"),
              roleAndName(QAccessible::PushButton, "Add New Book"),
              roleAndName(QAccessible::PushButton, "Library"), roleAndName(QAccessible::List, "Books"),
              roleAndName(QAccessible::EditableText, "Title:"),
              roleAndName(QAccessible::EditableText, "Category:"),
              roleAndName(QAccessible::EditableText, "Publish Date:"),
              roleAndName(QAccessible::PageTab, "Novel")})
            EXPECT_TRUE(contains(controls, want)) << want;
        EXPECT_TRUE(contains(reachedControls(top, QAccessible::Graphic),
                             roleAndName(QAccessible::Graphic, "Picture of the book")));
        // Each caption is the label of its field, for the reader and for the desktop's tools.
        int tied = 0;
        for (QLabel* label : top->findChildren<QLabel*>())
            tied += qobject_cast<QLineEdit*>(label->buddy()) || qobject_cast<QComboBox*>(label->buddy());
        EXPECT_EQ(tied, 18);
        // A field renamed is read by its new caption, an "&" in it as it is written.
        u.window().setText(captionOf(kFieldCopyDate), "Q&A:");
        EXPECT_EQ(u.text(captionOf(kFieldCopyDate)), "Q&A:");
        EXPECT_TRUE(contains(reachedControls(top), roleAndName(QAccessible::EditableText, "Q&A:")));
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}

// Every dialog of the program, opened from the catalogue window as a user opens it: what a screen
// reader finds unnamed in each, by its title. A dialog the walk does not reach fails it too.
TEST_F(CatalogueWindowTest, EveryDialogAndThePreviewNameEveryControl) {
    std::vector<Book> books;
    for (int i = 0; i < 70; ++i) books.push_back({"Book " + std::to_string(i), "Author", "Novel"});
    makeCollection("Example.qly", books);
    const std::string picture = (m_dir / "cover.png").string();
    QImage(20, 30, QImage::Format_RGB32).save(QString::fromStdString(picture));
    const std::string other = (m_dir / "goodreads_library_export.csv").string();
    std::filesystem::copy_file(std::string(QUILLERY_TEST_DATA) + "/migrate/goodreads_library_export.csv",
                               other);
    const std::string catalogue = titleFor("Example.qly");

    std::map<std::string, std::vector<std::string>> unnamed;
    std::vector<std::string> cells, fieldNames, fieldsToPrint, pageFields;
    const auto look = [&unnamed](User& u) {
        unnamed[u.window().title()] = unnamedControls(u.window().widget());
    };
    const auto lookAndClose = [look](User& u) {
        look(u);
        u.close();
    };
    Script script;
    const auto from = [&](ui::Script::Step choose, const std::string& title, ui::Script::Step step) {
        script.on(catalogue, std::move(choose));
        script.on(title, std::move(step));
    };
    from([](User& u) { u.choose(kBookFind); }, "Find Matching Entries", lookAndClose);
    from([](User& u) { u.choose(kCustomFields); }, "Set Field Names",
         [&](User& u) {
             look(u);
             fieldNames = reachedControls(u.window().widget(), QAccessible::EditableText);
             u.close();
         });
    from([](User& u) { u.choose(kCustomReport); }, "Set Custom Report Options",
         [&](User& u) {
             look(u);
             fieldsToPrint = reachedControls(u.window().widget(), QAccessible::CheckBox);
             u.close();
         });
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
    // A report's page choice, then a label sheet's page choice and its preview: three pages of
    // thirty labels, shown two by two.
    from([](User& u) { u.choose(kJustAuthorReport); }, "Choose Pages to Print", lookAndClose);
    from([](User& u) { u.choose(kAvery5160); }, "Choose Pages to Print",
         [&](User& u) {
             look(u);
             pageFields = reachedControls(u.window().widget(), QAccessible::EditableText);
             u.press(8);  // Preview...
         });
    script.on("Report Preview", [](User& u) { u.choose(reports::kPreviewChangeDisplay); });
    script.on("Change the Report Display", [&](User& u) {
        look(u);
        u.spin(3, 2);  // across
        u.spin(5, 2);  // down
        u.press(6);    // OK
    });
    script.on("Report Preview", [](User& u) { u.choose(reports::kPreviewJump); });
    script.on("Jump to a Report Page", lookAndClose);
    script.on("Report Preview", [&](User& u) {
        look(u);
        cells = reachedControls(u.window().widget(), QAccessible::Graphic);
        u.choose(reports::kPreviewExit);
    });
    script.on(catalogue, [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());

    for (const char* title :
         {"Find Matching Entries", "Set Field Names", "Set Custom Report Options", "Quillery Notes Page",
          "Quillery Librarian Page", "About Quillery", "Add by ISBN", "Check ISBN", "Possible Duplicates",
          "Display Graphic", kOtherCatalogueTitle, "Choose Pages to Print", "Change the Report Display",
          "Jump to a Report Page", "Report Preview"}) {
        ASSERT_TRUE(unnamed.count(title)) << title << " was not reached";
        EXPECT_EQ(unnamed[title], std::vector<std::string>{}) << title;
    }
    const auto g = [](const char* name) { return roleAndName(QAccessible::Graphic, name); };
    EXPECT_EQ(cells, (std::vector<std::string>{g("Page 1"), g("Page 2"), g("Page 3")}));
    // Fields and check boxes named by the captions beside them, shown at run time.
    EXPECT_TRUE(contains(fieldNames, roleAndName(QAccessible::EditableText, "Publish Date")));
    EXPECT_TRUE(contains(fieldsToPrint, roleAndName(QAccessible::CheckBox, "Location")));
    EXPECT_TRUE(contains(pageFields, roleAndName(QAccessible::EditableText, "From page")));
    EXPECT_TRUE(contains(pageFields, roleAndName(QAccessible::EditableText, "Start at label")));
}
