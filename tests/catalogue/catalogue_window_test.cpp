/*
 * Starts the catalogue window on collections made in a test folder and plays a user at it through
 * scripts. A test first lays out files and options, then queues steps by window title, and run()
 * plays them against the program. Several steps may name the same title; they are taken in the
 * order they were added, so a later one sees what an earlier one caused. Options, settings file
 * and program state belong to the fixture and outlast a run, so a test that starts the program
 * twice decides what to carry over and what to reset.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLabel>
#include <QTest>
#include <fstream>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "platform/profile/profile.h"
#include "platform/ui/help_window.h"
#include "platform/ui/translation.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

TEST_F(CatalogueWindowTest, DeclaredWindowShowsItsControlsTextsAndStates) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}, {"Dune", "Herbert", "SF"}});
    Script script;
    script.on(titleFor("Example.qly"), [](User& u) {
        ui::Window& w = u.window();
        EXPECT_EQ(w.text(kFileNew), "&New Quillery File...");
        // The tab divides the label from the shortcut shown beside it and the ampersand marks the
        // access key, so both are part of the expected text.
        EXPECT_EQ(w.text(kBookSave), "&Save\tCtrl S");
        EXPECT_EQ(w.text(kJustTitleReport), "Print Sorted by Title - Short Report");
        EXPECT_EQ(w.tip(kNewButton), "Add New Book");
        EXPECT_EQ(w.tip(kLibraryButton), "Library");
        EXPECT_EQ(w.text(kAddPic), "ADD");
        EXPECT_EQ(w.text(kFirstCaption), "Title:");
        EXPECT_EQ(w.text(captionOf(kFieldCopyDate)), "Publish Date:");
        EXPECT_EQ(w.text(captionOf(kFieldBuyDate)), "Buy Date:");
        EXPECT_EQ(w.text(kSortByAuthor), "Sort by Author:");
        EXPECT_EQ(w.geometry(kFieldTitle), (ui::Rect{239, 63, 150, 12}));
        EXPECT_EQ(w.geometry(kSheet), (ui::Rect{3, 3, 417, 249}));
        // Nothing has been edited yet, so Undo, on the tool bar and in the menu, and Save are off,
        // while New and the reports are on.
        EXPECT_FALSE(w.isEnabled(kUndoButton));
        EXPECT_FALSE(w.isEnabled(kBookUndo));
        EXPECT_FALSE(w.isEnabled(kSaveButton));
        EXPECT_TRUE(w.isEnabled(kNewButton));
        EXPECT_TRUE(w.isEnabled(kJustValueReport));
        EXPECT_TRUE(w.isEnabled(kTitleReport));
        EXPECT_TRUE(w.isEnabled(kAvery5160));
        // Each of the two categories gets a tab after the one for all books, with ids counting up
        // from 48: Novel is 48, SF is 49.
        EXPECT_EQ(w.tabs(kSheet), (std::vector<int>{kAllTab, 48, 49}));
        EXPECT_EQ(w.text(48), "Novel");
        EXPECT_EQ(w.text(49), "SF");
        // Emma was stored first, but the list is in title order, so row 0 is Dune and the fields
        // show that book.
        EXPECT_EQ(w.selectedRow(kBookList), 0);
        EXPECT_EQ(w.text(kFieldTitle), "Dune");
        EXPECT_EQ(w.text(kTotalEntries), "2");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    // Whole, so that the next start finds it from any folder.
    EXPECT_EQ(profile::readEntry(m_options.settingsFile, "CurrentFile", "CinelogFile"),
              (m_dir / "Example.qly").string());
}

// With a German locale the window, its menus and tool buttons, and the first run's notice show the
// German texts; the program still reads its windows by their English titles.
TEST_F(CatalogueWindowTest, GermanLocaleShowsTheGermanTexts) {
    ASSERT_TRUE(ui::loadTranslations(QLocale(QLocale::German, QLocale::Germany)));
    Script script;
    script.on("New File Opened", [](User& u) {
        EXPECT_EQ(u.window().widget()->windowTitle(), QString("Neue Datei geöffnet"));
        u.press(1);
    });
    script.on(titleFor("Newfile.qly"), [](User& u) {
        ui::Window& w = u.window();
        EXPECT_EQ(w.text(kFileMenu), "&Datei");
        EXPECT_EQ(w.text(kFileNew), "&Neue Quillery-Datei ...");
        EXPECT_EQ(w.text(kBookSave), "&Speichern\tStrg S");
        EXPECT_EQ(w.text(kAddPic), "NEU");
        EXPECT_EQ(w.tip(kNewButton), "Neues Buch hinzufügen");
        EXPECT_EQ(w.text(kSortByAuthor), "Nach Autor:");
        u.enter(kFieldTitle);
    });
    script.on("How to Add Book Entries", [](User& u) {
        EXPECT_EQ(u.window().widget()->windowTitle(), QString("So erfassen Sie Bücher"));
        u.press(1);
    });
    // The main window is back once the notice is closed; this step ends the run.
    script.on(titleFor("Newfile.qly"), [](User& u) { u.close(); });
    run(script);
    EXPECT_TRUE(script.done());
    // A message made up at run time is translated line by line; a name in it stays as it is.
    EXPECT_EQ(ui::translatedMessage("\"Title\" cannot hold \"x\".|Correct the value or clear the field."),
              QString("\"Title\" cannot hold \"x\".\nBerichtigen Sie den Wert, oder leeren Sie das Feld."));
    // The translations hold for the whole process, so English is put back for the tests that run
    // after this one.
    ui::loadTranslations(QLocale::c());
    EXPECT_EQ(ui::translated("&File"), QString("&File"));
}

TEST_F(CatalogueWindowTest, FirstRunWithoutExampleCreatesNewfileAndSaysSoOnce) {
    Script script;
    script.on("New File Opened", [](User& u) { u.press(1); });
    script.on(titleFor("Newfile.qly"), [](User& u) {
        EXPECT_EQ(u.window().text(kTotalEntries), "0");
        u.enter(kFieldTitle);  // an empty collection: the user is told to add a book first
    });
    script.on("How to Add Book Entries", [](User& u) { u.press(1); });
    script.on(titleFor("Newfile.qly"), [](User& u) { u.close(); });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(std::filesystem::exists(m_dir / "Newfile.qly"));
    const std::string whole = (m_dir / "Newfile.qly").string();
    EXPECT_EQ(profile::readEntry(m_options.settingsFile, "CurrentFile", "CinelogFile"), whole);

    // The second start opens it again, without the notice, from another folder too.
    std::filesystem::create_directory(m_dir / "elsewhere");
    // A bare file name would not be found from this folder, so the start depends on the full path
    // kept in the settings.
    std::filesystem::current_path(m_dir / "elsewhere");
    Script again;
    // The title now carries the full path, because that is the name the settings gave.
    again.on(titleFor(whole), [](User& u) {
        EXPECT_EQ(u.window().text(kTotalEntries), "0");
        u.close();
    });
    run(again);
    EXPECT_TRUE(again.done());
}

// No Example.qly is made here, so the start comes to Newfile.qly. Four books tell the outcomes
// apart: a file created afresh would count 0.
TEST_F(CatalogueWindowTest, FirstRunOpensAnExistingNewfileInsteadOfReplacingIt) {
    makeCollection(
        "Newfile.qly",
        {{"Emma", "Austen", ""}, {"Dune", "Herbert", ""}, {"Walden", "", ""}, {"Persuasion", "Austen", ""}});
    Script script;
    script.on(titleFor("Newfile.qly"), [](User& u) {
        EXPECT_EQ(u.window().text(kTotalEntries), "4");
        u.close();
    });
    run(script);
    EXPECT_TRUE(script.done()) << "no notice of a new file";
    // Counted in the file after the program has ended, so a loss on closing would show as well.
    EXPECT_EQ(liveBooks("Newfile.qly").size(), 4u);
}

TEST_F(CatalogueWindowTest, CaptionFromTheSettingsFileShowsInFrontOfItsField) {
    makeCollection("Example.qly", {});
    // The stream is a temporary, flushed and closed at the end of this statement, before the
    // program reads the file. The number in the section and the key is the field's: 3 for the
    // author, 10 for the publish date.
    std::ofstream(m_options.settingsFile)
        << "[field3]\nf3=Writer\n[field10]\nf10=" << std::string(30, 'x') << "\n";
    Script script;
    script.on(titleFor("Example.qly"), [](User& u) {
        EXPECT_EQ(u.window().text(captionOf(kFieldAuthor)), "Writer:");
        // A caption is cut to 15 characters before the colon is added, so 30 come out as 15 and a
        // colon.
        EXPECT_EQ(u.window().text(captionOf(kFieldCopyDate)), std::string(15, 'x') + ":");
        // The caption also goes into the report's menu text, there without its colon.
        EXPECT_EQ(u.window().text(kJustAuthorReport), "Print Sorted by Writer - Short Report");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}

TEST_F(CatalogueWindowTest, LongestCaptionsFitTheirRoomInBothLayouts) {
    makeCollection("Example.qly", {});
    // The first caption has 16 characters, one more than is kept, and many wide capitals, which
    // makes it a hard test of the label's width.
    std::ofstream(m_options.settingsFile) << "[field10]\nf10=WORLDWIDE MARKET\n[field13]\nf13=Provenance\n";
    for (auto large : {CatalogueWindowOptions::Large::Never, CatalogueWindowOptions::Large::Always}) {
        m_options.large = large;
        // The state of the first round must not reach the second, which has to start as a new
        // program does.
        m_state = state::ProgramState();
        Script script;
        // The star stands for the rest of the title, which need not be the same in both rounds:
        // the settings file stays, so the second start can find the collection by the full path
        // the first one stored.
        script.on(std::string(kTitleString) + " (*", [](User& u) {
            for (int field : {kFieldCopyDate, kFieldCondition}) {
                QLabel* caption = nullptr;
                // Window geometry is in layout units, Qt's in pixels. The place is converted
                // first, and the label is then known by its top left corner together with its
                // text.
                const ui::Rect at = u.window().geometry(captionOf(field));
                const QPoint want(u.window().toPixelsX(at.x), u.window().toPixelsY(at.y));
                for (QLabel* l : u.window().widget()->findChildren<QLabel*>())
                    if (l->geometry().topLeft() == want &&
                        l->text() == QString::fromStdString(u.text(captionOf(field))))
                        caption = l;
                ASSERT_NE(caption, nullptr) << field;
                // Compares pixels with pixels, in the label's own font; the check against the
                // field below stays in layout units.
                EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width())
                    << caption->text().toStdString();
                // It ends before its field begins.
                EXPECT_LE(at.x + at.w, u.window().geometry(field).x);
            }
            EXPECT_EQ(u.text(captionOf(kFieldCopyDate)), "WORLDWIDE MARKE:");
            u.choose(kFileExit);
        });
        run(script);
        EXPECT_TRUE(script.done());
    }
}

TEST_F(CatalogueWindowTest, RealKeysAndClicksReachTheDispatch) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}, {"Dune", "Herbert", ""}});
    Script script;
    script.on(titleFor("Example.qly"), [](User& u) {
        ui::Window& w = u.window();
        // A real click on the second row picks it.
        QWidget* top = w.widget();
        auto* list = top->findChild<QAbstractItemView*>();
        ASSERT_NE(list, nullptr);
        // The rectangle is in the viewport's coordinates, so the click goes to the viewport and
        // not to the list. Row 1 is Emma, since Dune sorts first.
        QRect r = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    });
    script.on(titleFor("Example.qly"), [](User& u) {
        EXPECT_EQ(u.window().text(kFieldTitle), "Emma");
        // Insert in the list acts as New: a pending addition with an empty line at the end.
        u.key(ui::kKeyInsert, kBookList);
    });
    script.on(titleFor("Example.qly"), [](User& u) {
        // The two books hold rows 0 and 1, so the pending line is row 2. While it is pending New
        // is off and Undo is on.
        EXPECT_EQ(u.window().selectedRow(kBookList), 2);
        EXPECT_FALSE(u.window().isEnabled(kNewButton));
        EXPECT_TRUE(u.window().isEnabled(kUndoButton));
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}

TEST_F(CatalogueWindowTest, HelpMenuShowsOurPagesAndWebItemsFollowTheSettings) {
    makeCollection("Example.qly", {});
    std::ofstream(m_options.settingsFile) << "[Web]\nMakerPage=https://example.org/maker\n";
    Script script;
    script.on(titleFor("Example.qly"), [](User& u) {
        EXPECT_FALSE(u.window().isEnabled(kQuilleryHome));  // no address in the settings
        EXPECT_TRUE(u.window().isEnabled(kPellmark));
        u.choose(kPellmark);
        u.choose(kHelpContents);
    });
    // The help window is looked for in a step of its own, after the choice made in the step before
    // has been carried out.
    script.on(titleFor("Example.qly"), [](User& u) {
        ASSERT_NE(ui::helpWindow(), nullptr);
        EXPECT_TRUE(ui::helpWindow()->isVisible());
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    // Exactly one address was opened: the one from the settings, unchanged.
    EXPECT_EQ(script.urls(), (std::vector<std::string>{"https://example.org/maker"}));
}

TEST_F(CatalogueWindowTest, LargeLayoutMovesTheControlsAndSoundsOnce) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    struct Case {
        CatalogueWindowOptions::Large large;
        // Expected places in layout units. The sheet and the title field grow by about 1.55 (417
        // to 646, 150 to 232), while the letter button moves but keeps its 13 by 13 in the table.
        ui::Rect sheet, title, letterA;
        int beeps;
    };
    const Case cases[] = {
        {CatalogueWindowOptions::Large::Never, {3, 3, 417, 249}, {239, 63, 150, 12}, {9, 235, 13, 13}, 0},
        {CatalogueWindowOptions::Large::Always, {4, 4, 646, 385}, {370, 97, 232, 18}, {29, 364, 13, 13}, 1},
    };
    for (const Case& c : cases) {
        m_options.large = c.large;
        m_state = state::ProgramState();
        // Without the settings the collection is found by its bare name again, so the same title
        // fits both rounds. In the first round there may be no file yet, which remove() does not
        // treat as an error.
        std::filesystem::remove(m_options.settingsFile);  // each a first start
        Script script;
        script.on(titleFor("Example.qly"), [&c](User& u) {
            EXPECT_EQ(u.window().geometry(kSheet), c.sheet);
            EXPECT_EQ(u.window().geometry(kFieldTitle), c.title);
            EXPECT_EQ(u.window().geometry(kLetterA).x, c.letterA.x);
            EXPECT_EQ(u.window().geometry(kLetterA).y, c.letterA.y);
            u.choose(kFileExit);
        });
        run(script);
        EXPECT_TRUE(script.done());
        // The script is new in each round, so this counts the sounds of one start: none in the
        // small layout, one in the large.
        EXPECT_EQ(script.beeps(), c.beeps);
    }
}
