// The help window and its search, and what the Qt dialog service hands to Qt.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QWidget>

#include "platform/ui/help_window.h"
#include "platform/ui/qt_dialogs.h"
#include "test_app.h"

using namespace quillery::ui;

TEST(Help, SearchListsThePagesHoldingEveryWord) {
    testApp();
    std::vector<HelpMatch> all = searchHelp("");
    ASSERT_GE(all.size(), 7u);
    EXPECT_EQ(all.front().page, "index.html");
    for (const char* page : {"browsing.html", "editing.html", "find.html", "captions.html", "reports.html", "csv.html"})
        EXPECT_NE(std::find_if(all.begin(), all.end(), [&](const HelpMatch& m) { return m.page == page; }), all.end())
            << page;
    std::vector<HelpMatch> avery = searchHelp("avery LABELS");
    ASSERT_EQ(avery.size(), 1u);
    EXPECT_EQ(avery[0].page, "reports.html");
    EXPECT_EQ(avery[0].title, "Reports and labels");
    EXPECT_TRUE(searchHelp("zebra crossing").empty());
    EXPECT_TRUE(searchHelp("href").empty());  // markup is not searched
}

TEST(Help, WindowShowsContentsAndSearches) {
    testApp();
    setHelpFile("Book.hlp");
    EXPECT_EQ(helpFile(), "Book.hlp");
    showHelpContents();
    QWidget* w = helpWindow();
    ASSERT_NE(w, nullptr);
    auto* browser = w->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains("Contents"));
    showHelpSearch("comma-delimited");
    auto* list = w->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->count(), 1);
    list->setCurrentRow(0);
    EXPECT_FALSE(browser->toPlainText().isEmpty());
    EXPECT_EQ(helpWindow(), w);  // one window, brought back
    w->close();
}

TEST(QtDialogs, FilterPairsBecomeQtFiltersMatchingEitherCase) {
    struct Case {
        std::string ours;
        QString qt;
    };
    for (const Case& c : std::vector<Case>{
             {"Gif|*.GIF|ALL|*.*", "Gif (*.GIF *.gif);;ALL (*.*)"},
             {"JPEG|*.jpg;*.jpeg", "JPEG (*.jpg *.JPG *.jpeg *.JPEG)"},
             {"Quillery (*.qly)|*.qly", "Quillery [*.qly] (*.qly *.QLY)"},
             {"Dangling|", ""},
             {"", ""},
         })
        EXPECT_EQ(toQtFilter(c.ours), c.qt) << c.ours;
}

TEST(QtDialogs, BarInAMessageStartsANewLine) {
    EXPECT_EQ(toMessageText("File not found|Try again"), QString("File not found\nTry again"));
}
