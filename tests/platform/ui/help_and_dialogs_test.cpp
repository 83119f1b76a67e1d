// The help window and its search, and what the Qt dialog service hands to Qt.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/ui/help_window.h"
#include "platform/ui/qt_dialogs.h"
#include "support/accessible_controls.h"
#include "test_app.h"

using namespace quillery::ui;

TEST(Help, SearchListsThePagesHoldingEveryWord) {
    testApp();
    // An empty search lists the whole help, with the contents page in front.
    std::vector<HelpMatch> all = searchHelp("");
    ASSERT_GE(all.size(), 7u);
    EXPECT_EQ(all.front().page, "index.html");
    for (const char* page : {"browsing.html", "editing.html", "find.html", "captions.html", "reports.html",
                             "csv.html", "other-catalogues.html"})
        EXPECT_NE(std::find_if(all.begin(), all.end(), [&](const HelpMatch& m) { return m.page == page; }),
                  all.end())
            << page;
    // The words may differ in case from the page, but a page must hold both of them to be listed.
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
    // The help window is handed out as a plain QWidget, so its parts are looked up by their type.
    auto* browser = w->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains("Contents"));
    showHelpSearch("comma-delimited");
    auto* list = w->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->count(), 1);
    // Moving to a row is enough to bring up its page, with no click or Enter needed.
    list->setCurrentRow(0);
    EXPECT_FALSE(browser->toPlainText().isEmpty());
    EXPECT_EQ(helpWindow(), w);  // one window, brought back
    w->close();
}

TEST(Help, EscapeAndCtrlWPutTheWindowAway) {
    testApp();
    for (QKeyCombination keys :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        // Each turn brings the window back after the previous key put it away.
        showHelpContents();
        QWidget* w = helpWindow();
        ASSERT_NE(w, nullptr);
        // Shortcuts work only in the active window, so the key must wait for activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // The key goes to the text browser inside, so this also shows that the browser does not
        // keep it from the window.
        QTest::keyClick(w->findChild<QTextBrowser*>(), keys.key(), keys.keyboardModifiers());
        // The window is still asked for its state here, so putting it away must hide it and not
        // delete it on the spot.
        EXPECT_FALSE(w->isVisible()) << QKeySequence(keys).toString().toStdString();
    }
}

TEST(QtDialogs, FilterPairsBecomeQtFiltersMatchingEitherCase) {
    struct Case {
        std::string ours;
        QString qt;
    };
    // A filter is a list of label and pattern pairs. Each pattern keeps its own spelling first and
    // gains the other case, while *.* has no letters and is not doubled. Qt takes the patterns
    // from the parentheses, so those in a label become square brackets. A label without a pattern
    // is dropped.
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

namespace {
// Acts on the message box once it is up: `act` gets the box and presses or closes it.
void whenBoxShows(std::function<void(QMessageBox&)> act) {
    // The dialog call blocks in an event loop of its own, so this must be started before it, and
    // the timer then fires inside that loop. Ticks that find no message box do nothing. The action
    // is copied into the timer's closure because it runs after this function has returned.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The timer stops before the action runs, so the box is acted on only once. It is
            // released with deleteLater because its own signal is still being delivered.
            poll->stop();
            poll->deleteLater();
            act(*box);
        }
    });
    poll->start(5);
}
}  // namespace

TEST(QtDialogs, MessageBoxShowsTextCaptionButtonsAndAnswersThePressedOne) {
    using namespace quillery::dialogs;
    testApp();
    QtDialogs dialogs;
    QString seenText, seenCaption;
    QMessageBox::StandardButton seenDefault = QMessageBox::NoButton;
    int buttonCount = 0;
    // These locals are captured by reference, which works because message returns only after the
    // box has been answered.
    whenBoxShows([&](QMessageBox& box) {
        seenText = box.text();
        seenCaption = box.windowTitle();
        seenDefault = box.standardButton(box.defaultButton());
        buttonCount = static_cast<int>(box.buttons().size());
        // Presses No although Yes is the default, so the answer can only come from the button
        // pressed.
        box.button(QMessageBox::No)->click();
    });
    MessageRequest r{"Key not found|Add it?", "Invalid Key", Icon::Question, kYes | kNo | kCancel, kYes};
    EXPECT_EQ(dialogs.message(r), kNo);
    EXPECT_EQ(seenText, "Key not found\nAdd it?");
    EXPECT_EQ(seenCaption, "Invalid Key");
    EXPECT_EQ(seenDefault, QMessageBox::Yes);
    EXPECT_EQ(buttonCount, 3);

    // Closing the box without a button answers the default one.
    whenBoxShows([](QMessageBox& box) { box.reject(); });
    EXPECT_EQ(dialogs.message({"<b>not markup</b>", "", Icon::None, kOk | kCancel, kCancel}), kCancel);
}

// A screen reader reads a message box whole: its caption, its text, and each button by its name.
TEST(QtDialogs, AScreenReaderReadsTheMessageAndEveryButton) {
    using namespace quillery::dialogs;
    testApp();
    QtDialogs dialogs;
    std::vector<std::string> buttons, unnamed;
    QString name, said;
    whenBoxShows([&](QMessageBox& box) {
        // The controls are collected while the box is up and compared after it has closed.
        buttons = quillery::testing::reachedControls(&box, QAccessible::PushButton);
        unnamed = quillery::testing::unnamedControls(&box);
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&box);
        name = top->text(QAccessible::Name);
        // The message may be exposed as either the value or the description, so both are searched.
        said = top->text(QAccessible::Value) + top->text(QAccessible::Description);
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(
        dialogs.message({"The file is in use.|Try again?", "Open File", Icon::Question, kYes | kNo, kYes}),
        kYes);
    // Comparing with an empty list, not a count, makes a failure print the controls that lack a
    // name.
    EXPECT_EQ(unnamed, std::vector<std::string>{});
    EXPECT_EQ(buttons.size(), 2u);
    EXPECT_EQ(name, "Open File");
    EXPECT_TRUE(said.contains("The file is in use.")) << said.toStdString();
}

TEST(QtDialogs, FileDialogsHaveTheirTitleFilterAndStyle) {
    using namespace quillery::dialogs;
    testApp();
    QtDialogs dialogs;
    // A folder of this run's own: suites run side by side never share the picture.
    QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    QString existing = own.filePath("quillery_dialog_test.gif");
    {
        // The file is closed at the end of this block, so it is complete on disk before the open
        // dialog, which accepts only existing files, has to find it.
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("GIF89a");
    }
    struct Seen {
        QString title;
        QStringList filters;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen;
        bool confirmsOverwrite = false;
        QString folder;
    } seen;
    // Does for file dialogs what whenBoxShows does for message boxes. It serves one dialog, since
    // the timer stops itself, so it is called again before each one. What the dialog looked like
    // is copied into seen before it closes.
    auto whenDialogShows = [&](bool choose) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, &seen, choose, existing] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            poll->stop();
            poll->deleteLater();
            seen = {d->windowTitle(),
                    d->nameFilters(),
                    d->fileMode(),
                    d->acceptMode(),
                    !d->testOption(QFileDialog::DontConfirmOverwrite),
                    d->directory().absolutePath()};
            if (!choose) {
                d->reject();
                return;
            }
            d->selectFile(existing);
            // QFileDialog declares accept as protected while QDialog has it public, so the cast
            // makes the call possible. The function is virtual, so the file dialog's own version
            // still runs.
            static_cast<QDialog*>(d)->accept();  // QFileDialog::accept checks the file, as OK does
        });
        poll->start(5);
    };

    whenDialogShows(true);
    std::optional<std::string> picked = dialogs.openFile({"Pick a Graphic File", "Gif|*.GIF|ALL|*.*", ""});
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(*picked, existing.toStdString());
    EXPECT_EQ(seen.title, "Pick a Graphic File");
    EXPECT_EQ(seen.filters, (QStringList{"Gif (*.GIF *.gif)", "ALL (*.*)"}));
    EXPECT_EQ(seen.mode, QFileDialog::ExistingFile);
    EXPECT_EQ(seen.accept, QFileDialog::AcceptOpen);

    whenDialogShows(false);
    EXPECT_FALSE(dialogs.saveFile({"Save Quillery File As", "Quillery|*.qly", ""}).has_value());
    EXPECT_EQ(seen.accept, QFileDialog::AcceptSave);
    // Qt's option is worded as not confirming, hence the negation where it is recorded.
    EXPECT_TRUE(seen.confirmsOverwrite);

    // The folder asked for, unless the path shown first has a folder of its own.
    const QString folder = QDir(QDir::tempPath()).absolutePath();
    const QString was = QDir::currentPath();
    // Moves the current folder away from the one asked for, so a dialog that merely opened in the
    // current folder would not pass. The setting belongs to the whole process and is put back at
    // the end.
    QDir::setCurrent(QDir::rootPath());
    whenDialogShows(false);
    (void)dialogs.saveFile(
        {"Save the Report as a PDF File", "PDF Files|*.pdf", "report.pdf", folder.toStdString()});
    EXPECT_EQ(seen.folder, folder);
    whenDialogShows(false);
    (void)dialogs.openFile({"Pick a Graphic File", "ALL|*.*", "", folder.toStdString()});
    EXPECT_EQ(seen.folder, folder);
    // The path shown first names /usr/share, and that wins over the folder passed last. In the
    // save case above, report.pdf has no folder part, so the folder passed counts.
    whenDialogShows(false);
    (void)dialogs.openFile({"Pick a Graphic File", "ALL|*.*", "/usr/share/x.gif", folder.toStdString()});
    EXPECT_EQ(seen.folder, "/usr/share");
    QDir::setCurrent(was);
}

TEST(QtDialogs, SaveDialogAddsTheFiltersExtensionToANameWithoutOne) {
    using namespace quillery::dialogs;
    testApp();
    // The suffix comes from the first filter, in lower case and without its dot. A *.* pattern
    // yields none.
    EXPECT_EQ(quillery::ui::defaultSuffix("Quillery|*.QLY|ALL|*.*"), "qly");
    EXPECT_EQ(quillery::ui::defaultSuffix("Comma-Delimited|*.csv"), "csv");
    EXPECT_EQ(quillery::ui::defaultSuffix("ALL|*.*"), "");
    EXPECT_EQ(quillery::ui::defaultSuffix(""), "");
    QtDialogs dialogs;
    QTemporaryDir own;  // of this run alone, so suites run side by side never remove it for each other
    ASSERT_TRUE(own.isValid());
    const QString dir = own.path();
    // A bare name gains the suffix, a name that already has it does not get it twice, and a
    // different extension is left as typed.
    for (const char* typed : {"wishlist", "wishlist.qly", "notes.txt"}) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, dir, typed] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            poll->stop();
            poll->deleteLater();
            // The new folder starts out empty, so no name typed here begins as an existing file
            // that would raise the overwrite question.
            d->setDirectory(dir);
            d->selectFile(QString::fromUtf8(typed));
            static_cast<QDialog*>(d)->accept();
        });
        poll->start(5);
        std::optional<std::string> chosen =
            dialogs.saveFile({"Create a New Quillery File", "Quillery|*.QLY|ALL|*.*", ""});
        ASSERT_TRUE(chosen.has_value());
        const std::string want = std::string(typed) == "wishlist" ? "wishlist.qly" : typed;
        EXPECT_EQ(QFileInfo(QString::fromStdString(*chosen)).fileName().toStdString(), want);
    }
}
