// "Do I own it already?" in the catalogue window, as a user with a barcode scanner works it: the
// quiet note after the ISBN field is left, Add by ISBN fed twenty scans, Check ISBN and the
// possible duplicates.
#include "catalogue/isbn_windows.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "platform/ui/script.h"

using namespace quillery;
using namespace quillery::catalogue;
using quillery::ui::Script;
using quillery::ui::User;

namespace {

class IsbnWindows : public CatalogueWindowTest {
  protected:
    // Three books with ISBNs (the first lent), one without: in title order Dune, Emma, The Hobbit, Walden.
    void SetUp() override {
        CatalogueWindowTest::SetUp();
        const char* books[][4] = {{"The Hobbit", "978-0-261-10221-7", "Study shelf 2", "Ann"},
                                  {"Emma", "0-306-40615-2", "Attic", ""},
                                  {"Dune", "=\"9780804429573\"", "Hall", ""},
                                  {"Walden", "", "Box", ""}};
        std::vector<store::BookRecord> recs(std::size(books));
        for (size_t i = 0; i < recs.size(); ++i) {
            recs[i].title = books[i][0];
            recs[i].isbn = books[i][1];
            recs[i].location = books[i][2];
            recs[i].lentTo = books[i][3];
            store::buildKeys(recs[i]);
        }
        quillery::testing::writeCollection("Example.qly", recs);
    }
    static std::string isbnOf(const store::BookRecord& r) { return r.title.str() + "/" + r.isbn.str(); }
    const std::string kCatalogue = titleFor("Example.qly");
};

}  // namespace

TEST_F(IsbnWindows, LeavingTheIsbnFieldGivesAQuietNoteAndRefusesNothing) {
    Script script;
    std::vector<std::string> notes;
    // Each step is one thing the user does; the window handles it before the next step.
    script.on(kCatalogue, [](User& u) { u.pick(kBookList, 3); });  // Walden
    for (const char* isbn : {"9780261102218", "hello", "0261102214", "979-10-90636-07-1"}) {
        script.on(kCatalogue, [isbn](User& u) {
            ASSERT_EQ(u.text(kFieldTitle), "Walden");
            u.type(kFieldIsbn, isbn);
        });
        script.on(kCatalogue, [&notes](User& u) { notes.push_back(u.window().statusText(0)); });
    }
    // Without an ISBN, the title and author are compared, folded: "the hobbit." is The Hobbit.
    script.on(kCatalogue, [](User& u) { u.type(kFieldTitle, "the hobbit."); });
    script.on(kCatalogue, [](User& u) { u.type(kFieldIsbn, ""); });
    script.on(kCatalogue, [&notes](User& u) { notes.push_back(u.window().statusText(0)); });
    script.on(kCatalogue, [](User& u) { u.type(kFieldTitle, "Walden"); });
    script.on(kCatalogue, [](User& u) { u.type(kFieldIsbn, "979-10-90636-07-1"); });
    script.on(kCatalogue, [](User& u) { u.choose(kBookSave); });
    script.on(kCatalogue, [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "check digit should be 7", "not an ISBN",
                         "you already have this book: The Hobbit, Study shelf 2 (lent to Ann)", "",
                         "you already have this book: The Hobbit, Study shelf 2 (lent to Ann)"}));
    // Nothing was refused or changed: the last value typed is the one saved, as typed.
    EXPECT_EQ(liveBooks("Example.qly", isbnOf).back(), "Walden/979-10-90636-07-1");
}

TEST_F(IsbnWindows, TwentyScansInARowGiveNewBooksAndAnswersForTheOwned) {
    // Scanned as a scanner types them: digits and Enter. Eight are held (in other spellings than
    // stored), twelve are new; the new ones are given a title each, from the keyboard.
    const std::vector<std::string> scans = {
        "9780261102217", "9780000000002", "0261102214",    "9780306406157", "9781000000009",
        "9781000000016", "080442957X",    "9781000000023", "9781000000030", "9780306406157",
        "9781000000047", "9780261102217", "9781000000054", "9781000000061", "9780804429573",
        "9781000000078", "9781000000085", "9781000000092", "0306406152",    "9781000000108"};
    auto held = [](const std::string& isbn) {
        return isbn == "9780261102217" || isbn == "0261102214" || isbn == "9780306406157" ||
               isbn == "0306406152" || isbn == "080442957X" || isbn == "9780804429573";
    };
    Script script;
    std::vector<std::string> answers;
    std::vector<std::string> added;
    bool dialogOpen = false;
    for (size_t i = 0; i < scans.size(); ++i) {
        const std::string isbn = scans[i];
        if (!dialogOpen) script.on(kCatalogue, [](User& u) { u.choose(kAddByIsbn); });
        script.on("Add by ISBN", [isbn](User& u) {
            EXPECT_EQ(u.focused(), kIsbnEntry);  // ready for the scanner
            u.type(kIsbnEntry, isbn);
            u.key(ui::kKeyEnter, kIsbnEntry);
        });
        if (held(isbn)) {
            // The answer shows in the window, which waits for the next scan.
            dialogOpen = true;
            script.on("Add by ISBN", [&answers](User& u) { answers.push_back(u.text(kIsbnAnswer)); });
        } else {
            dialogOpen = false;
            const std::string title = "New " + std::to_string(i);
            added.push_back(title + "/" + isbn);
            script.on(kCatalogue, [isbn, title](User& u) {
                EXPECT_EQ(u.text(kFieldIsbn), isbn);
                EXPECT_EQ(u.focused(), kFieldTitle);
                u.type(kFieldTitle, title);
            });
        }
    }
    script.on(kCatalogue, [](User& u) { u.choose(kBookSave); });
    script.on(kCatalogue, [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(answers.size(), 8u);
    for (const std::string& a : answers) EXPECT_TRUE(a.starts_with("already owned:\n")) << a;
    EXPECT_EQ(answers[0],
              "already owned:\nThe Hobbit - ISBN 978-0-261-10221-7 - Study shelf 2 - lent to Ann");
    std::vector<std::string> expected = {"The Hobbit/978-0-261-10221-7", "Emma/0-306-40615-2",
                                         "Dune/=\"9780804429573\"", "Walden/"};
    expected.insert(expected.end(), added.begin(), added.end());
    EXPECT_EQ(added.size(), 12u);
    EXPECT_EQ(liveBooks("Example.qly", isbnOf), expected);
}

TEST_F(IsbnWindows, CheckIsbnAndPossibleDuplicatesAnswerWithoutChangingTheCollection) {
    Script script;
    std::vector<std::string> answers;
    std::string duplicates;
    script.on(kCatalogue, [](User& u) { u.pick(kBookList, 3); });  // Walden gets Emma's ISBN, spelled anew
    script.on(kCatalogue, [](User& u) { u.type(kFieldIsbn, "9780306406157"); });
    script.on(kCatalogue, [](User& u) { u.choose(kBookSave); });
    script.on(kCatalogue, [](User& u) { u.choose(kCheckIsbn); });
    for (const char* isbn : {"0-261-10221-4", "9781000000009", "9780261102218"}) {
        script.on("Check ISBN", [isbn](User& u) {
            u.type(kIsbnEntry, isbn);
            u.key(ui::kKeyEnter, kIsbnEntry);
        });
        script.on("Check ISBN", [&answers](User& u) { answers.push_back(u.text(kIsbnAnswer)); });
    }
    script.on("Check ISBN", [](User& u) { u.key(ui::kKeyEscape); });
    script.on(kCatalogue, [](User& u) { u.choose(kPossibleDuplicates); });
    script.on("Possible Duplicates", [&duplicates](User& u) {
        duplicates = u.text(kDuplicatesText);
        u.key(ui::kKeyEnter);
    });
    script.on(kCatalogue, [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(answers,
              (std::vector<std::string>{
                  "already owned:\nThe Hobbit - ISBN 978-0-261-10221-7 - Study shelf 2 - lent to Ann",
                  "not in the collection", "not in the collection; check digit should be 7"}));
    EXPECT_EQ(duplicates,
              "ISBN 9780306406157:\n"
              "  Emma - ISBN 0-306-40615-2 - Attic\n"
              "  Walden - ISBN 9780306406157 - Box\n"
              "1 group of possible duplicates\n");
}
