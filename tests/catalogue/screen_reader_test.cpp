// What a screen reader finds in the program: a name for every control it reaches, in the catalogue
// window, the report preview and every dialog, each opened for real the way a user opens it, and
// captions tied to their fields as their labels.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <map>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/every_window.h"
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

// Every dialog of the program and the preview: what a screen reader finds unnamed in each, by its
// title. A dialog the walk does not reach fails it too.
TEST_F(EveryWindowTest, EveryDialogAndThePreviewNameEveryControl) {
    std::map<std::string, std::vector<std::string>> unnamed;
    std::vector<std::string> cells, fieldNames, fieldsToPrint, pageFields;
    visitEveryWindow([&](User& u) {
        QWidget* top = u.window().widget();
        const std::string title = u.window().title();
        unnamed[title] = unnamedControls(top);
        if (title == "Set Field Names") fieldNames = reachedControls(top, QAccessible::EditableText);
        if (title == "Set Custom Report Options") fieldsToPrint = reachedControls(top, QAccessible::CheckBox);
        if (title == "Choose Pages to Print") pageFields = reachedControls(top, QAccessible::EditableText);
        if (title == "Report Preview") cells = reachedControls(top, QAccessible::Graphic);
    });
    for (const std::string& title : everyTitle()) {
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
