/*
 * Plays a user at the catalogue window and its dialogs, and checks what they show and hand back.
 * Each test first fills a Script with steps keyed by window title, then makes the call that opens
 * the window; the steps run inside that call, and the last one closes the window so that it
 * returns. script.done() afterwards catches a step that was never reached. Tests on the fixture
 * work on a collection in a scratch folder, while the others call one dialog directly and must
 * call testApp() first, since Qt widgets need an application object.
 */
#include "catalogue/book_windows.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "catalogue/information_windows.h"
#include "support/temp_folder.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

namespace {

// The line edit of entry control `control` of the catalogue window, found by its place.
QLineEdit* entryWidget(ui::Window& w, int control) {
    ui::Rect at = w.geometry(control);
    // geometry() answers in the window's own units and Qt places widgets in pixels, so the corner
    // is converted before the exact comparison below.
    QPoint want(w.toPixelsX(at.x), w.toPixelsY(at.y));
    for (QLineEdit* e : w.widget()->findChildren<QLineEdit*>())
        if (e->geometry().topLeft() == want) return e;
    return nullptr;
}

// The find dialog's controls: the text, the check box, OK.
constexpr int kFindText = 2, kFindIgnoreCase = 3, kFindOk = 4, kFindCancel = 5, kFindIgnoreAccents = 6;

}  // namespace

TEST_F(CatalogueWindowTest, RealTypingAndCtrlSSavesABookThatCtrlFFinds) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [](User& u) {
        ui::Window& w = u.window();
        w.widget()->activateWindow();
        // Starts the new book whose title the next step types.
        QTest::keyClick(w.widget(), Qt::Key_N, Qt::ControlModifier);
    });
    script.on(title, [](User& u) {
        ui::Window& w = u.window();
        QLineEdit* titleField = entryWidget(w, kFieldTitle);
        ASSERT_NE(titleField, nullptr);
        titleField->setFocus();
        QTest::keyClicks(titleField, "Walden");
        // Sent to the line edit, not to the window, so the save has to take in text from a field
        // the user has not left yet.
        QTest::keyClick(titleField, Qt::Key_S, Qt::ControlModifier);  // pressed while typing
    });
    script.on(title, [](User& u) {
        ui::Window& w = u.window();
        // Emma and the new book; the collection's header record is not counted.
        EXPECT_EQ(w.text(kTotalEntries), "2");
        EXPECT_EQ(w.text(kFieldTitle), "Walden");
        // Rows count from 0, and Walden files after Emma, so the new book is the second row.
        EXPECT_EQ(w.selectedRow(kBookList), 1);
        QTest::keyClick(w.widget(), Qt::Key_F, Qt::ControlModifier);
    });
    script.on("Find Matching Entries", [](User& u) {
        u.type(kFindText, "walden");
        // The text typed is in small letters and the title is "Walden", so the search depends on
        // this box being ticked.
        u.press(kFindIgnoreCase);
        EXPECT_TRUE(u.window().isChecked(kFindIgnoreCase));
        EXPECT_EQ(u.text(kFindText), "walden");
        u.press(kFindOk);
    });
    script.on(title, [](User& u) {
        ui::Window& w = u.window();
        // The search adds its tab at the end of the sheet and selects it.
        EXPECT_EQ(w.tabs(kSheet).back(), kResultsTab);
        EXPECT_EQ(w.text(kResultsTab), "Has \"walden\"");
        EXPECT_EQ(w.selectedTab(kSheet), kResultsTab);
        EXPECT_EQ(w.text(kFieldTitle), "Walden");
        EXPECT_FALSE(w.isEnabled(kSaveButton));
        EXPECT_FALSE(w.isEnabled(kUndoButton));
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}

TEST_F(CatalogueWindowTest, NotesAndPictureCommandsSaveAndCancelChangesNothing) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    const std::string title = titleFor("Example.qly");
    const std::string picture = (m_dir / "cover.png").string();
    QImage(20, 30, QImage::Format_RGB32).save(QString::fromStdString(picture));
    Script script;
    // The answers are used up in order: the first request for a file gets the cancel, the second
    // gets the picture.
    script.answerFile(std::nullopt, "Pick a Graphic File");  // cancelled: nothing happens
    script.answerFile(picture, "Pick a Graphic File");       // chosen: saved at once
    script.on(title, [](User& u) { u.choose(kGraphicNew); });
    script.on(title, [](User& u) {
        EXPECT_FALSE(u.window().isEnabled(kUndoButton));  // nothing was saved
        // This button asks for a picture too, and so takes the second answer.
        u.press(kAddButton);
    });
    script.on(title, [](User& u) {
        EXPECT_TRUE(u.window().isEnabled(kUndoButton));
        u.press(kCommentButton);
    });
    script.on("Quillery Notes Page", [](User& u) {
        // The heading is the book's title key as buildKeys() made it, with the author in brackets
        // after the title.
        EXPECT_EQ(u.text(1), "Emma (Austen)");
        u.type(2, "A note");
        u.press(3);
    });
    script.on(title, [](User& u) {
        u.press(kUndoButton);  // takes back the notes page's save
    });
    script.on(title, [](User& u) {
        EXPECT_TRUE(u.window().isEnabled(kUndoButton));  // the picture's save is still in the history
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}

TEST_F(CatalogueWindowTest, FindCancelBlanksTheTextAndChangesNothing) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [](User& u) { u.press(kFindButton); });
    script.on("Find Matching Entries", [](User& u) {
        u.type(kFindText, "emma");
        u.press(kFindCancel);
    });
    script.on(title, [](User& u) {
        // The book has no category and so brings no tab of its own; a second tab could only come
        // from the search.
        EXPECT_EQ(u.window().tabs(kSheet), (std::vector<int>{kAllTab}));
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}

TEST(FindDialog, PromptIsTheFieldsLabelAndTheLastTextComesBackSelected) {
    testApp();
    // The accented letter takes two bytes in UTF-8, so this text is 5 bytes long but 4 characters.
    // The selection expected below, 0 to 4, therefore counts characters.
    std::string findString = "Émma";
    bool ignoreCase = false, ignoreAccents = false;
    Script script;
    script.on("Find Matching Entries", [](User& u) {
        auto* prompt = u.window().widget()->findChild<QLabel*>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->text(), "&Find what:");
        EXPECT_NE(prompt->buddy(), nullptr);  // drawn with F underlined, not with "&"
        EXPECT_EQ(u.focused(), kFindText);
        EXPECT_EQ(u.window().textSelection(kFindText), (std::pair<int, int>{0, 4}));
        EXPECT_FALSE(u.window().isChecked(kFindIgnoreAccents));
        u.press(kFindIgnoreAccents);
        u.press(kFindOk);
    });
    // All three arguments are read to fill the dialog and written back on OK, so the box ticked in
    // the step comes back true and the other stays false.
    getFindString(findString, ignoreCase, ignoreAccents);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(findString, "Émma");
    EXPECT_FALSE(ignoreCase);
    EXPECT_TRUE(ignoreAccents);
}

TEST(ViewGraphic, WindowIsSizedFromThePicture) {
    testApp();
    Script script;
    script.on("Display Graphic", [](User& u) {
        ui::Window& w = u.window();
        ui::Rect g = w.geometry();
        // The picture named below does not exist, so these are the sizes, in window units, that
        // the window takes without one.
        EXPECT_EQ(g.w, 100);
        EXPECT_EQ(g.h, 90);
        EXPECT_EQ(w.geometry(2).x, 35);
        EXPECT_EQ(w.geometry(2).y, 68);
        u.press(2);
    });
    viewGraphic("/nonexistent/picture.gif");
    EXPECT_TRUE(script.done());
}

TEST(ViewGraphic, PictureLargerThanTheScreenIsScaledToFitWithOkOnScreen) {
    testApp();
    const quillery::testing::TempFolder folder{"tall-picture"};
    const std::string path = folder.file("tall.png");
    QImage tall(2400, 3600, QImage::Format_RGB32);
    tall.fill(Qt::darkGreen);
    // Stops the test here on failure, because the size limits below could also hold for a window
    // without a picture.
    ASSERT_TRUE(tall.save(QString::fromStdString(path)));
    Script script;
    script.on("Display Graphic", [](User& u) {
        ui::Window& w = u.window();
        auto [screenW, screenH] = w.screenArea();
        ui::Rect g = w.geometry();
        EXPECT_LE(g.w, screenW);
        EXPECT_LE(g.h, screenH);
        ui::Rect image = w.geometry(1), ok = w.geometry(2);
        EXPECT_LE(ok.y + ok.h, g.h);
        EXPECT_EQ(ok.y, image.h + 8);
        // The proportions are compared in window units, since a unit need not be as many pixels
        // across as down. The tolerance allows for rounding to whole units.
        EXPECT_NEAR(double(image.w) / image.h, w.toUnitsX(2400) / double(w.toUnitsY(3600)), 0.02);
        // The frame, title bar included, must lie in the usable part of the screen. Both are moved
        // to the origin first: with a panel 30 pixels high at the top, the usable area starts at y
        // = 30, and a frame at y = 30 is compared as y = 0.
        EXPECT_TRUE(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->availableGeometry().size())
                        .contains(w.widget()->frameGeometry().translated(
                            -QGuiApplication::primaryScreen()->availableGeometry().topLeft())));
        u.press(2);
    });
    viewGraphic(path);
    EXPECT_TRUE(script.done());
}

TEST(NotesPage, OpensAtItsDeclaredSizeAndItsTextGrowsWithTheWindow) {
    testApp();
    store::BookRecord book;
    // The page needs no collection: a record in memory with its title key set is enough.
    book.titleKey = "Emma (Austen)";
    Script script;
    script.on("Quillery Notes Page", [](User& u) {
        ui::Window& w = u.window();
        QWidget* top = w.widget();
        auto* text = top->findChild<QPlainTextEdit*>();
        auto* ok = top->findChild<QPushButton*>();
        ASSERT_NE(text, nullptr);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(w.geometry().w, 296);
        EXPECT_EQ(w.geometry().h, 196);
        // The outer window may be larger than declared but not smaller, hence the lower bounds
        // instead of equality.
        EXPECT_GE(top->width(), w.toPixelsX(296));
        EXPECT_GE(top->height(), w.toPixelsY(196));
        // Everything declared is inside the window.
        QWidget* client = ok->parentWidget();
        // A child's geometry is relative to its parent, so it is held against the parent's own
        // rectangle.
        EXPECT_TRUE(client->rect().contains(ok->geometry()))
            << ok->geometry().bottom() << " " << client->height();
        EXPECT_TRUE(client->rect().contains(text->geometry()));
        const QRect before = text->geometry();
        top->resize(top->size() + QSize(120, 80));
        // Lets the pending resize and layout events run, so that the sizes read next are the new
        // ones.
        QApplication::processEvents();
        EXPECT_EQ(text->width(), before.width() + 120);
        EXPECT_EQ(text->height(), before.height() + 80);
        EXPECT_TRUE(client->rect().contains(ok->geometry()));
        // The button keeps its distance from the middle as the window widens. Declared at x = 124
        // and 45 wide, its centre is at 124 + 22 = 146 units, 2 to the left of the middle of 296.
        EXPECT_EQ(ok->geometry().center().x() - client->width() / 2,
                  w.toPixelsX(124 + 45 / 2) - w.toPixelsX(296) / 2);
        // Made smaller than declared, the controls keep their declared sizes.
        top->resize(100, 50);
        QApplication::processEvents();
        EXPECT_EQ(text->geometry(), before);
        u.press(3);
    });
    // True although the step types nothing, so the result does not depend on the notes having
    // changed.
    EXPECT_TRUE(commentWindow(book));
    EXPECT_TRUE(script.done());
}

TEST(AboutBox, MakersNameBesideTheLogoAndNoEmptyLinkButton) {
    testApp();
    constexpr int kPicture = 3, kMaker = 4, kLink = 5, kOk = 6, kLicence = 7;
    for (std::string page : {std::string(), std::string("https://example.org/maker")}) {
        SCOPED_TRACE(page);
        // A new script for each round, so that done() answers for this page alone.
        Script script;
        script.on("About Quillery", [&](User& u) {
            ui::Window& w = u.window();
            auto box = [&](int n) {
                ui::Rect r = w.geometry(n);
                // Turned into a QRect for its intersects() and contains().
                return QRect(r.x, r.y, r.w, r.h);
            };
            EXPECT_FALSE(box(kMaker).intersects(box(kPicture)));
            EXPECT_EQ(u.visible(kLink), !page.empty());
            if (!page.empty()) {
                EXPECT_EQ(u.text(kLink), page);
                EXPECT_FALSE(box(kLink).intersects(box(kPicture)));
                EXPECT_FALSE(box(kLink).intersects(box(kOk)));
            }
            const QRect window(0, 0, w.geometry().w, w.geometry().h);
            for (int n : {kPicture, kMaker, kOk, kLicence}) EXPECT_TRUE(window.contains(box(n))) << n;
            EXPECT_NE(u.text(kLicence).find("GNU General Public License, version 3 or later"),
                      std::string::npos);
            for (int n : {kPicture, kMaker, kLink, kOk}) {
                // A hidden link button covers nothing on screen, so its place does not matter.
                if (!u.visible(n)) continue;
                EXPECT_FALSE(box(kLicence).intersects(box(n))) << n;
            }
            u.press(kOk);
        });
        aboutWindow(page);
        EXPECT_TRUE(script.done());
    }
}
