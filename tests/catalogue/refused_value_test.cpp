// A value a field's picture refuses is never lost silently and never saved: the window beeps,
// keeps the text selected in the field, and a save names the field instead of writing the old value.
#include <gtest/gtest.h>

#include <QLabel>
#include <fstream>

#include "catalogue/book_windows.h"
#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "platform/text/decimal.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

namespace {

// The buying price of every live book in the file, in the file's order, as text ("7.50").
std::vector<std::string> buyPrices(const std::string& path) {
    return CatalogueWindowTest::liveBooks(path, [](const store::BookRecord& rec) {
        return text::Decimal::fromPacked(rec.buyPrice).toString();
    });
}

}  // namespace

TEST_F(CatalogueWindowTest, RefusedNumberStaysSelectedAndSaveNamesTheFieldInsteadOfWritingZero) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}, {"Persuasion", "Austen", ""}});
    const std::string title = titleFor("Example.qly");
    for (const char* refused : {"7,50", "Fine", "150000"}) {
        SCOPED_TRACE(refused);
        m_state = state::ProgramState();
        std::filesystem::remove(m_options.settingsFile);  // each a first start, titled as one
        Script script;
        script.answerMessage(dialogs::kOk, "Can't Save Book");  // Save
        script.answerMessage(dialogs::kOk, "Can't Save Book");  // a pick of the same book
        script.on(title, [&](User& u) { u.type(kFieldBuyPrice, refused); });
        script.on(title, [&](User& u) {
            EXPECT_EQ(script.beeps(), 1);
            EXPECT_EQ(u.focused(), kFieldBuyPrice);
            EXPECT_EQ(u.text(kFieldBuyPrice), refused);
            EXPECT_EQ(u.window().textSelection(kFieldBuyPrice),
                      (std::pair<int, int>{0, static_cast<int>(std::string(refused).size())}));
            u.choose(kBookSave);
        });
        script.on(title, [&](User& u) {
            ASSERT_EQ(script.messages().size(), 1u);
            EXPECT_EQ(
                script.messages()[0].text.rfind("Buy Price cannot hold \"" + std::string(refused) + "\"", 0),
                0u)
                << script.messages()[0].text;
            EXPECT_FALSE(u.enabled(kUndoButton));  // nothing was saved
            EXPECT_EQ(buyPrices("Example.qly"), (std::vector<std::string>({"0.00", "0.00"})));
            EXPECT_EQ(u.focused(), kFieldBuyPrice);
            u.pick(kBookList, 1);  // saving on the way to another book is stopped the same way
        });
        script.on(title, [&](User& u) {
            EXPECT_EQ(script.messages().size(), 2u);
            EXPECT_EQ(u.selectedRow(kBookList), 0);
            EXPECT_EQ(u.text(kFieldTitle), "Emma");
            EXPECT_EQ(buyPrices("Example.qly"), (std::vector<std::string>({"0.00", "0.00"})));
            u.type(kFieldBuyPrice, "7.50");
        });
        script.on(title, [](User& u) { u.choose(kBookSave); });
        script.on(title, [this](User& u) {
            EXPECT_EQ(buyPrices("Example.qly"), (std::vector<std::string>({"0.00", "7.50"})));
            EXPECT_EQ(u.text(kFieldBuyPrice), "$7.50");
            u.enter(kFieldTitle);
        });
        script.on(title, [](User& u) { u.type(kFieldBuyPrice, ""); });  // back to nothing for the next case
        script.on(title, [](User& u) { u.choose(kBookSave); });
        script.on(title, [](User& u) { u.choose(kFileExit); });
        run(script);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(buyPrices("Example.qly"), (std::vector<std::string>({"0.00", "0.00"})));
    }
}

TEST(LendingPage, RefusedDateKeepsThePageOpenAndNamesTheField) {
    testApp();
    store::BookRecord book;
    book.titleKey = "Emma (Austen)";
    constexpr int kDateLent = 7, kOk = 3;
    Script script;
    script.answerMessage(dialogs::kOk, "Quillery Librarian Page");
    script.on("Quillery Librarian Page", [](User& u) { u.type(kDateLent, "soon"); });
    script.on("Quillery Librarian Page", [&](User& u) {
        EXPECT_EQ(script.beeps(), 1);
        u.press(kOk);
    });
    script.on("Quillery Librarian Page", [&](User& u) {
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].text.rfind("Date Lent cannot hold \"soon\"", 0), 0u);
        EXPECT_EQ(u.focused(), kDateLent);
        EXPECT_EQ(u.window().textSelection(kDateLent), (std::pair<int, int>{0, 4}));
        u.type(kDateLent, "3/14/25");
        u.press(kOk);
    });
    libraryWindow(book);
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(book.dateLent.blank());
}

namespace {

// The note shown beside a field, "" when none shows.
std::string noteShown(User& u) {
    for (const QLabel* l : u.window().widget()->findChildren<QLabel*>())
        if (l->isVisible() && l->text().contains(" holds ")) return l->text().toStdString();
    return "";
}

}  // namespace

// A refused value is said at once beside its field, in the field's own caption (as the user named
// it) with the form it takes; a tab change then stops with the same words, and the edits stay.
TEST_F(CatalogueWindowTest, RefusedValueIsSaidAtOnceAndStopsATabChange) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Fiction"}, {"Walden", "Thoreau", "Essay"}});
    {
        std::ofstream ini(m_options.settingsFile);
        ini << "[CurrentFile]\nCinelogFile=Example.qly\n[field14]\nf14=Paid\n";
    }
    const std::string title = titleFor("Example.qly");
    Script script;
    script.answerMessage(dialogs::kOk, "Can't Save Book");
    script.on(title, [](User& u) { u.type(kFieldBuyPrice, "8,50"); });
    script.on(title, [&](User& u) {
        EXPECT_EQ(u.window().refusal(kFieldBuyPrice).note(), "Paid holds an amount such as 8.50");
        EXPECT_EQ(noteShown(u), "Paid holds an amount such as 8.50");
        EXPECT_TRUE(script.messages().empty());
        u.pickTab(48);  // Essay
    });
    script.on(title, [&](User& u) {
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].text.substr(0, script.messages()[0].text.find('|')),
                  "Paid cannot hold \"8,50\": it holds an amount such as 8.50.");
        EXPECT_EQ(u.window().selectedTab(kSheet), kAllTab);
        EXPECT_EQ(u.text(kFieldTitle), "Emma");
        EXPECT_EQ(u.focused(), kFieldBuyPrice);
        u.type(kFieldBuyPrice, "8.50");
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(noteShown(u), "");
        u.type(kFieldBuyDate, "14/03/2024");
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(noteShown(u), "Buy Date holds a date such as 3/14/2024");
        u.type(kFieldBuyDate, "3/14/2024");
    });
    script.on(title, [](User& u) { u.pickTab(48); });
    script.on(title, [&](User& u) {
        EXPECT_EQ(u.window().selectedTab(kSheet), 48);
        EXPECT_EQ(buyPrices("Example.qly"), (std::vector<std::string>({"0.00", "8.50"})));  // Walden, Emma
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}
