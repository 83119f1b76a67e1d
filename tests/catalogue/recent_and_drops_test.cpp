// The catalogue window as a desktop user expects it around files: File, Open Recent, files
// dropped on it, and the window back where it was left.
#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QWidget>
#include <fstream>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "exchange/conversion_ui.h"
#include "platform/profile/profile.h"
#include "state/desktop_settings.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

namespace {

const char* const kOpenTitle = "Open a Different Quillery File";

// The items of File, Open Recent as shown, in order.
std::vector<std::string> recentItems(User& u) {
    std::vector<std::string> items;
    for (int n = kRecentFirst; u.window().exists(n); ++n) items.push_back(u.text(n));
    return items;
}

}  // namespace

// The menu lists the collections opened last, latest first, by their whole paths; a file that has
// gone is left out, at the start and when it is chosen, and choosing one opens it as Open does.
TEST_F(CatalogueWindowTest, OpenRecentListsTheCollectionsOpenedLastThatAreStillThere) {
    const std::string a = (m_dir / "A.qly").string(), b = (m_dir / "B & co.qly").string(),
                      c = (m_dir / "C.qly").string();
    makeCollection(a, {{"Emma", "Austen", "Novel"}});
    makeCollection(b, {{"Dune", "Herbert", "SF"}});
    makeCollection(c, {{"Walden", "Thoreau", "Essay"}});
    std::ofstream(m_options.settingsFile) << "[CurrentFile]\nCinelogFile=A.qly\n";
    Script script;
    script.answerFile(b, kOpenTitle);
    script.answerFile(c, kOpenTitle);
    script.on(anyTitle(), [&](User& u) {
        EXPECT_EQ(recentItems(u), std::vector<std::string>{"&1 " + a});
        u.choose(kFileOpen);
    });
    script.on(anyTitle(), [](User& u) { u.choose(kFileOpen); });
    script.on(anyTitle(), [&](User& u) {
        EXPECT_EQ(recentItems(u), (std::vector<std::string>{"&1 " + c, "&2 " + b, "&3 " + a}));
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());

    std::filesystem::remove(b);
    Script again;
    again.answerMessage(dialogs::kOk, "Open Recent");
    again.on(titleFor(c), [&](User& u) {
        EXPECT_EQ(recentItems(u), (std::vector<std::string>{"&1 " + c, "&2 " + a}));
        u.choose(kRecentFirst + 1);
    });
    again.on(titleFor(a), [&](User& u) {
        EXPECT_EQ(recentItems(u), (std::vector<std::string>{"&1 " + a, "&2 " + c}));
        std::filesystem::remove(c);
        u.choose(kRecentFirst + 1);
    });
    again.on(titleFor(a), [&](User& u) {
        ASSERT_EQ(again.messages().size(), 1u);
        EXPECT_EQ(again.messages()[0].text,
                  "This collection is not there any more:|" + c + "|It is left out of the list.");
        EXPECT_EQ(recentItems(u), std::vector<std::string>{"&1 " + a});
        u.choose(kFileExit);
    });
    run(again);
    EXPECT_TRUE(again.done());
    // The settings keep the list whole: a collection on a drive unplugged comes back with it.
    EXPECT_EQ(state::readRecentCollections(m_options.settingsFile), (std::vector<std::string>{a, c, b}));
}

// A collection dropped on the window opens as File, Open opens it; a comma-delimited file is
// imported beside itself with the File menu's questions, and the window keeps its collection; a
// picture dropped on the book's picture becomes its picture as New Graphic makes it. What the window
// has no use for (a picture on the list, a text file) only beeps.
TEST_F(CatalogueWindowTest, FilesDroppedOnTheWindowOpenImportOrPictureAsTheirMenusDo) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
    const std::string other = (m_dir / "Other.qly").string();
    makeCollection(other, {{"Dune", "Herbert", "SF"}});
    const std::string csv = (m_dir / "shelf.csv").string();
    std::ofstream(csv, std::ios::binary) << "\"\"\r\n\"Walden\",\"\",12.50\r\n";
    const std::string imported = (m_dir / "shelf.QLY").string();
    const std::string picture = (m_dir / "cover.png").string();
    QImage(20, 30, QImage::Format_RGB32).save(QString::fromStdString(picture));
    const std::string notes = (m_dir / "notes.txt").string();
    std::ofstream(notes) << "a note\n";

    Script script;
    script.on(anyTitle(), [&](User& u) { u.drop(0, {csv}); });
    script.on(anyTitle(), [&](User& u) {
        EXPECT_EQ(u.window().title(), titleFor("Example.qly"));
        EXPECT_EQ(liveBooks(imported), std::vector<std::string>{"Walden/"});
        u.drop(kBookList, {csv});  // again: the question of the menu's import
    });
    script.answerMessage(dialogs::kNo, "Replace File");
    script.on(anyTitle(), [&](User& u) {
        EXPECT_EQ(script.messages().back().text, exchange::replaceQuestion(imported));
        u.drop(kBookList, {picture});
    });
    script.on(anyTitle(), [&](User& u) {
        EXPECT_EQ(script.beeps(), 1);
        EXPECT_FALSE(u.enabled(kUndoButton));
        u.drop(kImage, {picture, notes});
    });
    script.on(anyTitle(), [&](User& u) {
        EXPECT_TRUE(u.enabled(kUndoButton));  // saved, as New Graphic saves
        u.drop(kFieldTitle, {notes});
    });
    script.on(anyTitle(), [&](User& u) {
        EXPECT_EQ(script.beeps(), 2);
        EXPECT_EQ(u.text(kFieldTitle), "Emma");  // a file is no text for the field
        u.drop(kFieldCategory, {other});
    });
    script.on(titleFor(other), [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(liveBooks("Example.qly", [](const store::BookRecord& b) { return b.graphicFile.str(); }),
              std::vector<std::string>{picture});
    EXPECT_EQ(state::readRecentCollections(m_options.settingsFile).front(), other);
}

// The window opens where it was left when it fits a screen there, and where it would anyway when
// the place is off every screen (a second screen since unplugged).
TEST_F(CatalogueWindowTest, WindowOpensWhereItWasLeftWhenThatIsOnAScreen) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
    std::pair<int, int> first;
    Script script;
    script.on(anyTitle(), [&](User& u) {
        first = u.window().place();
        EXPECT_TRUE(u.window().moveIntoScreen(30, 40));
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(state::readWindowPlace(m_options.settingsFile), (state::WindowPlace{30, 40, 424, 258}));

    for (const state::WindowPlace& saved :
         {state::WindowPlace{30, 40, 424, 258}, state::WindowPlace{5000, 40, 424, 258},
          state::WindowPlace{-3000, -2000, 424, 258}}) {
        SCOPED_TRACE(std::to_string(saved.left) + "," + std::to_string(saved.top));
        ASSERT_TRUE(state::writeWindowPlace(m_options.settingsFile, saved).ok());
        const bool fits = saved.left == 30;
        Script again;
        again.on(anyTitle(), [&](User& u) {
            EXPECT_EQ(u.window().place(), fits ? std::make_pair(30, 40) : first);
            const QRect area = u.window().widget()->screen()->availableGeometry();
            EXPECT_TRUE(area.contains(u.window().widget()->frameGeometry()));
            u.choose(kFileExit);
        });
        run(again);
        EXPECT_TRUE(again.done());
    }

    // The large layout left on a large screen does not fit this one: the window opens as it
    // would, in the layout that fits.
    m_options.large = CatalogueWindowOptions::Large::IfRoom;
    ASSERT_TRUE(state::writeWindowPlace(m_options.settingsFile, {0, 0, 657, 399}).ok());
    Script small;
    small.on(anyTitle(), [&](User& u) {
        const QRect area = u.window().widget()->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(u.window().widget()->frameGeometry()));
        EXPECT_EQ(u.window().geometry().w, 424);
        u.choose(kFileExit);
    });
    run(small);
    EXPECT_TRUE(small.done());
}
