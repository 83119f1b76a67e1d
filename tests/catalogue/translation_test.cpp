// The program in German: every text its windows look up has a German translation, and texts made
// of words and values (the preview's pages, a message with a path) read in German with the values
// as they are.
#include "platform/ui/translation.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/core/duplicate_groups.h"
#include "catalogue/csv_windows.h"
#include "catalogue/every_window.h"
#include "catalogue/isbn_windows.h"
#include "catalogue/other_catalogue_window.h"
#include "exchange/migrate/book_builder.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/records/status.h"
#include "platform/ui/qt_dialogs.h"
#include "state/settings.h"
#include "store/warnings.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::User;

namespace {

// Sits in front of the program's translation and notes each text of the program looked up that the
// German translation does not have. It translates nothing itself.
class UntranslatedTexts : public QTranslator {
  public:
    UntranslatedTexts() {
        EXPECT_TRUE(m_german.load(QStringLiteral(QUILLERY_BINARY_DIR "/translations/quillery_de.qm")));
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (context && std::string_view(context) == ui::kTranslationContext && source && *source &&
            m_german.translate(context, source, disambiguation, n).isEmpty())
            m_missing.insert(source);
        return {};
    }
    const std::set<std::string>& missing() const { return m_missing; }

  private:
    QTranslator m_german;
    mutable std::set<std::string> m_missing;
};

// A collection at `path` of `books`, each with the fields a copy is told by.
void writeBooks(const std::string& path, const std::vector<HeldCopy>& books) {
    std::vector<store::BookRecord> recs(books.size());
    for (size_t i = 0; i < books.size(); ++i) {
        recs[i].title = books[i].title;
        recs[i].author = books[i].author;
        recs[i].isbn = books[i].isbn;
        recs[i].location = books[i].location;
        recs[i].lentTo = books[i].lentTo;
        recs[i].givenTo = books[i].givenTo;
        store::buildKeys(recs[i]);
    }
    quillery::testing::writeCollection(path, recs);
}

// German for the time of a test, English again after it.
struct German {
    German() { EXPECT_TRUE(ui::loadTranslations(QLocale(QLocale::German, QLocale::Germany))); }
    ~German() { ui::loadTranslations(QLocale::c()); }
};

}  // namespace

TEST_F(EveryWindowTest, GermanHasEveryTextOfEveryWindow) {
    German german;
    UntranslatedTexts untranslated;
    QCoreApplication::installTranslator(&untranslated);
    std::string pages, authorReport;
    visitEveryWindow([&](User& u) {
        if (u.window().title() == "Report Preview") pages = u.window().statusText(1);
        if (authorReport.empty()) authorReport = u.text(kJustAuthorReport);
    });
    QCoreApplication::removeTranslator(&untranslated);
    EXPECT_EQ(untranslated.missing(), std::set<std::string>{});
    EXPECT_EQ(pages, "Seiten 1–3 von 3");
    EXPECT_EQ(authorReport, "Nach Autor sortiert drucken – Kurzbericht");
}

TEST(MessageForms, ValuesGoWhereTheFormSaysInEitherLanguage) {
    struct Case {
        const char* form;
        std::vector<std::string> values;
        const char* text;
    };
    const Case cases[] = {
        {"File (%2) could not be opened.  Error: %1.",
         {"File Not Found (2)", "/b/Books.qly"},
         "File (/b/Books.qly) could not be opened.  Error: File Not Found (2)."},
        {"%1 of %2", {"50%1", "100%"}, "50%1 of 100%"},  // a value's "%" stays as it is
        {"%1 and %3", {"a"}, "a and %3"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogs::fillForm(c.form, c.values), c.text) << c.form;

    testApp();
    German german;
    EXPECT_EQ(
        ui::translatedForm("The collection %1 could not be opened: %2.|Use the File menu to open another "
                           "collection or to create a new one.",
                           {"/b/Bücher.qly", "File Not Found (2)"})
            .toStdString(),
        "Die Sammlung /b/Bücher.qly konnte nicht geöffnet werden: File Not Found (2).\nÖffnen Sie über "
        "das Menü Datei eine andere Sammlung, oder legen Sie eine neue an.");
    // A form without a German translation shows in English, its values put in.
    EXPECT_EQ(ui::translatedForm("Unknown %1", {"x"}).toStdString(), "Unknown x");
}

// A value a field refuses is said in German, the field's caption and the text typed as they are.
TEST_F(CatalogueWindowTest, ARefusedValueIsToldInGerman) {
    German german;
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
    ui::Script script;
    script.answerMessage(dialogs::kOk, "Can't Save Book");
    script.on(titleFor("Example.qly"), [](User& u) { u.type(kFieldBuyPrice, "8,50"); });
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kBookSave); });
    script.on(titleFor("Example.qly"), [](User& u) {
        u.type(kFieldBuyPrice, "");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(ui::toMessageText(script.messages()[0].text).toStdString(),
              "Buy Price kann „8,50“ nicht aufnehmen: Das Feld erwartet einen Betrag wie 8.50.\nBerichtigen "
              "Sie den "
              "Wert, oder leeren Sie das Feld: Bis dahin wird das Buch nicht gespeichert.");
}

// The store's and the system's errors inside a German message are German too: the store's texts
// by their entries, the system's as the C library translates it; paths as they are.
TEST_F(CatalogueWindowTest, StoreAndSystemErrorsAreToldInGerman) {
    German german;
    makeCollection("Locked.qly", {{"Emma", "Austen", "Novel"}});
    sqlite3* other = nullptr;  // another program in the middle of writing the collection
    ASSERT_EQ(sqlite3_open("Locked.qly", &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::vector<std::string> shown;
    for (const char* file : {"gone.qly", "Locked.qly"}) {
        std::ofstream(m_options.settingsFile) << "[CurrentFile]\nCinelogFile=" << file << "\n";
        ui::Script script;
        script.answerMessage(dialogs::kOk, "Can't Open Quillery");
        script.on(titleFor(file), [](User& u) { u.choose(kFileExit); });
        m_state = state::ProgramState();
        run(script);
        EXPECT_TRUE(script.done());
        for (const auto& m : script.messages()) shown.push_back(ui::shownText(m).toStdString());
    }
    sqlite3_close(other);
    // A file that links to itself cannot be read, nor written through: the system says why.
    std::filesystem::create_symlink("loop.csv", "loop.csv");
    std::ofstream("books.csv") << "\"Emma\"\r\n";
    std::filesystem::create_symlink("books.QLY", "books.QLY");
    for (const char* csv : {"loop.csv", "books.csv"}) {
        ui::Script script;
        script.answerFile((m_dir / csv).string(), "Select File to Convert from .CSV");
        for (int i = 0; i < 3; ++i) script.answerMessage(dialogs::kOk);
        catalogue::fromCsv(m_state, script);
        for (const auto& m : script.messages()) shown.push_back(ui::shownText(m).toStdString());
    }
    const std::string use =
        ".\nÖffnen Sie über das Menü Datei eine andere Sammlung, oder legen Sie eine neue an.";
    EXPECT_EQ(
        shown,
        (std::vector<std::string>{
            "Die Sammlung gone.qly konnte nicht geöffnet werden: Datei nicht gefunden (2)" + use,
            "Die Sammlung Locked.qly konnte nicht geöffnet werden: Datei ist bereits gesperrt (32)" + use,
            "Fehler: " + (m_dir / "loop.csv").string() +
                " kann nicht gelesen werden: Zu viele Ebenen aus symbolischen Links",
            "Fehler: " + (m_dir / "books.QLY").string() +
                " kann nicht verfolgt werden: Zu viele Ebenen aus symbolischen Links",
        }));
}

// Each kind of error as a German window and as quillery-cli say it: the CLI's English is the stored
// text; a message of the store's own (not SQLite's) stays as it is in either.
TEST(ErrorTexts, AreSaidInTheWindowsLanguageAndInEnglishForTheCommandLine) {
    testApp();
    German german;
    struct Case {
        records::Status status;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {records::Status::error(records::kRebuildKey), "Schlüsseldatei muss neu aufgebaut werden (46)",
         "Key File Must Be Rebuilt (46)"},
        {records::Status::fileSystem("11", "database disk image is malformed"),
         "Das Abbild der Datenbank ist beschädigt (11)", "database disk image is malformed (11)"},
        {records::Status::fileSystem("quillery", "the collection's description is damaged"),
         "the collection's description is damaged (quillery)",
         "the collection's description is damaged (quillery)"},
        {records::Status::systemError("Cannot write %1", "/b/x.csv", ENOSPC),
         "/b/x.csv kann nicht geschrieben werden: Auf dem Gerät ist kein Speicherplatz mehr verfügbar (28)",
         "Cannot write /b/x.csv: No space left on device (28)"},
        {records::systemFailure("/b/Books.qly", EACCES), "/b/Books.qly: Keine Berechtigung (13)",
         "/b/Books.qly: Permission denied (13)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store::warningErrorText(c.status, ui::userWording()), c.german);
        EXPECT_EQ(store::warningErrorText(c.status), c.english);
    }
}

// A settings file that cannot be written is told in German: the step with its folder, the system's
// reason as the C library gives it; quillery's stored English stays as it was.
TEST_F(CatalogueWindowTest, ASettingsFileThatCannotBeWrittenIsToldInGerman) {
    German german;
    std::ofstream("taken");  // a file where the settings' folder should be
    const std::string taken = (m_dir / "taken").string();
    struct Case {
        std::string settings, german, english;
    };
    const Case cases[] = {
        {taken + "/quillery.ini",
         "Auf " + taken + "/quillery.ini kann nicht zugegriffen werden: Ist kein Verzeichnis",
         "Cannot look at " + taken + "/quillery.ini: Not a directory"},
        {taken + "/sub/quillery.ini",
         "Der Ordner " + taken + "/sub kann nicht angelegt werden: Ist kein Verzeichnis",
         "Cannot create the folder " + taken + "/sub: Not a directory"},
    };
    for (const Case& c : cases) {
        const profile::WriteStatus written = state::writeFieldSettings(m_state, c.settings);
        ASSERT_FALSE(written.ok()) << c.settings;
        EXPECT_EQ(state::settingsWriteText(written, ui::userWording()), c.german);
        EXPECT_EQ(written.message(), c.english);
    }
}

// An import's notes in German, the counts in the plural they call for; a failed one says what it
// left. Every text they are made of has a German entry.
TEST_F(CatalogueWindowTest, AnImportSaysInGermanWhatDidNotComeThrough) {
    German german;
    UntranslatedTexts untranslated;
    QCoreApplication::installTranslator(&untranslated);
    const std::string csv = (m_dir / "other.csv").string();
    std::ofstream(csv, std::ios::binary) << "\"Dune\",\"\",\"12.50\",,,,\"Frank Herbert\"\r\n"
                                            "\"Emma\",\"\",\"8,50\"\r\n"
                                            "\"Caf\xe9\"\r\n"
                                         << "\"No\xebl\"" << std::string(35, ',') << "\"x\"\r\n";
    const std::string bad = (m_dir / "bad.csv").string();
    std::ofstream(bad, std::ios::binary) << "\"\"\r\n\"Dune\",\"\",123456\r\n";
    const std::string open = (m_dir / "open.csv").string();
    std::ofstream(open, std::ios::binary) << "\"\"\r\n\"Dune\",\"Emma\r\n";
    ui::Script script;
    for (const std::string& file : {csv, bad, open}) {
        script.answerFile(file, "Select File to Convert from .CSV");
        for (int i = 0; i < 3; ++i) script.answerMessage(dialogs::kOk);
        catalogue::fromCsv(m_state, script);
    }
    QCoreApplication::removeTranslator(&untranslated);
    EXPECT_EQ(untranslated.missing(), std::set<std::string>{});
    std::vector<std::string> texts;
    for (const auto& m : script.messages()) texts.push_back(m.text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  csv + ": 2 Zeilen enthalten Zeichen, die kein UTF-8 sind; sie wurden als Windows-1252 "
                        "gelesen.",
                  "Zeile 1 wird als Kopfsatz der Sammlung gelesen, daher ist „Dune“ in dieser Zeile kein "
                  "Buch der neuen Sammlung; fügen Sie eine leere erste Zeile ein, um es zu importieren.",
                  "1 Wert in einer Zahlenspalte war keine Zahl und wurde als 0 gelesen (Zeile 2); 1 Zeile "
                  "hat mehr als 35 Werte, von denen die nach dem 35. nicht gelesen wurden (Zeile 4).",
                  "Fehler: " + bad +
                      ": Zeile 2: Die Zahl 123456 in Spalte 3 (BUYPRICE) liegt außerhalb von -99999.99 bis "
                      "99999.99",
                  (m_dir / "bad.QLY").string() + " wurde nicht angelegt.",
                  "Fehler: " + open +
                      ": Zeile 3: Die Datei endet im Wert in Spalte 2 (BUYDATE), dessen schließendes "
                      "Anführungszeichen fehlt; die Zeilen nach seinem öffnenden würden Teil dieses Werts",
                  (m_dir / "open.QLY").string() + " wurde nicht angelegt.",
              }));
}

// The ISBN answers and the quiet note in German; the titles, places and names of the books as they
// are.
TEST_F(CatalogueWindowTest, TheIsbnAnswersAreGivenInGerman) {
    writeBooks("Example.qly", {{0, "The Hobbit", "", "978-0-261-10221-7", "Study shelf 2", "Ann", "Bea"},
                               {0, "Emma", "", "", "", "", ""}});
    German german;
    UntranslatedTexts untranslated;
    QCoreApplication::installTranslator(&untranslated);
    const std::string catalogueWindow = titleFor("Example.qly");
    std::vector<std::string> notes, answers;
    ui::Script script;
    script.on(catalogueWindow, [](User& u) { u.pick(kBookList, 0); });  // Emma
    for (const char* isbn : {"0261102214", "hello", "9780261102218"}) {
        script.on(catalogueWindow, [isbn](User& u) { u.type(kFieldIsbn, isbn); });
        script.on(catalogueWindow, [&notes](User& u) { notes.push_back(u.window().statusText(0)); });
    }
    script.on(catalogueWindow, [](User& u) { u.type(kFieldIsbn, ""); });
    script.on(catalogueWindow, [](User& u) { u.choose(kCheckIsbn); });
    for (const char* isbn : {"0-261-10221-4", "9780261102218", "hello"}) {
        script.on("Check ISBN", [isbn](User& u) {
            u.type(kIsbnEntry, isbn);
            u.key(ui::kKeyEnter, kIsbnEntry);
        });
        script.on("Check ISBN", [&answers](User& u) { answers.push_back(u.text(kIsbnAnswer)); });
    }
    script.on("Check ISBN", [](User& u) { u.key(ui::kKeyEscape); });
    script.on(catalogueWindow, [](User& u) { u.choose(kFileExit); });
    run(script);
    QCoreApplication::removeTranslator(&untranslated);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(untranslated.missing(), std::set<std::string>{});
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "dieses Buch haben Sie schon: The Hobbit, Study shelf 2 (verliehen an Ann)",
                         "keine ISBN", "Prüfziffer müsste 7 sein"}));
    EXPECT_EQ(answers,
              (std::vector<std::string>{
                  "schon vorhanden:\nThe Hobbit - ISBN 978-0-261-10221-7 - Study shelf 2 - verliehen an Ann "
                  "- verschenkt an Bea",
                  "nicht in der Sammlung; Prüfziffer müsste 7 sein", "nicht in der Sammlung; keine ISBN"}));
}

// Importing another catalogue's export in German: the format line, the account and the mapping in
// the window, the counts in their plural, each field by its caption in force (a renamed one as
// renamed); the messages for a file that is no export at all and for broken lines, with the file's
// name and the line's number as they are.
TEST_F(CatalogueWindowTest, AnImportFromAnotherCatalogueSpeaksGerman) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    state::ProgramState captions;
    captions.setField(3, "Verfasser");
    ASSERT_TRUE(state::writeFieldSettings(captions, m_options.settingsFile).ok());
    const std::filesystem::path source = m_dir / "goodreads_library_export.csv";
    std::filesystem::copy_file(std::string(QUILLERY_TEST_DATA) + "/migrate/goodreads_library_export.csv",
                               source);
    const std::string stray = (m_dir / "notes.txt").string();
    std::ofstream(stray) << "nothing a catalogue exports\n";
    const std::string folder = (m_dir / "exports").string();
    std::filesystem::create_directory(folder);
    const std::string broken = (m_dir / "broken.bib").string();
    std::ofstream(broken) << "@book{a,\n  title = {Dune},\n  year 1965\n}\n";
    const std::string brokenXml = (m_dir / "broken.xml").string();
    std::ofstream(brokenXml) << "<?xml version=\"1.0\"?>\n<tellico>\n<collection type=\"2\">\n"
                                "<entry id=\"1\"><title>Dune</title>\n</collection>\n</tellico>\n";
    German german;
    UntranslatedTexts untranslated;
    QCoreApplication::installTranslator(&untranslated);
    std::string format, account;
    std::vector<std::string> rows;
    ui::Script script;
    for (const std::string& file : {stray, folder, broken, brokenXml}) {
        script.on(titleFor("Example.qly"), [](User& u) { u.choose(kImportOtherCatalogue); });
        script.answerFile(file, "Select the Export of Another Catalogue");
        script.answerMessage(dialogs::kOk);
    }
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kImportOtherCatalogue); });
    script.answerFile(source.string(), "Select the Export of Another Catalogue");
    script.on(kOtherCatalogueTitle, [&](User& u) {
        format = u.text(kOtherFormat);
        account = u.text(kOtherAccount);
        rows = listRows(u);
        u.press(kOtherCancel);
    });
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kFileExit); });
    run(script);
    QCoreApplication::removeTranslator(&untranslated);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(untranslated.missing(), std::set<std::string>{});
    EXPECT_EQ(format, "Goodreads library export, in goodreads_library_export.csv");
    EXPECT_EQ(account, "3 Bücher; 58 Werte: 28 in Feldern, 30 in Notizen, 0 verworfen");
    for (const char* row : {
             "Title (3): Title, sonst Notizen",
             "Author l-f (3): Verfasser, sonst Notizen",
             "Author (3): Verfasser, falls noch leer, sonst Notizen",
             "ISBN13 (2): ISBN (ohne =\"...\" oder [...]), sonst Notizen",
             "Bookshelves (4): Category (der erste Eintrag; die übrigen in Notizen), sonst Notizen",
             "My Review (1): Notizen, als „My Review: …“",
         })
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
    ASSERT_EQ(script.messages().size(), 4u);
    EXPECT_TRUE(script.messages()[0].text.starts_with("Fehler: " + stray +
                                                      " ist kein Export, den dieser Import kennt ("))
        << script.messages()[0].text;
    EXPECT_EQ(script.messages()[1].text, "Fehler: " + folder + " ist keine Datei");
    EXPECT_EQ(script.messages()[2].text,
              "Fehler: " + broken + ": Zeile 3: Ein Feldname und „=“ wurden erwartet");
    // The XML reader's own words come from the toolkit's German.
    const std::string xmlError = script.messages()[3].text;
    EXPECT_TRUE(xmlError.starts_with("Fehler: " + brokenXml + ": Zeile 5: ")) << xmlError;
    EXPECT_EQ(xmlError.find("tag mismatch"), std::string::npos) << xmlError;
    // One book and one value take the singular.
    EXPECT_EQ(migrate::accountText({1, 1, 1, 0, 0}, ui::userWording()),
              "1 Buch; 1 Wert: 1 in Feldern, 0 in Notizen, 0 verworfen");
}

// The Possible Duplicates window in German: the headings and the count in its plural, the books'
// titles, ISBNs and names as they are; one group takes the singular, none has a sentence of its own.
TEST_F(CatalogueWindowTest, PossibleDuplicatesAreListedInGerman) {
    writeBooks("Example.qly", {{0, "The Hobbit", "", "0261102214", "", "Ann", ""},
                               {0, "The Hobbit", "", "978-0-261-10221-7", "", "", ""},
                               {0, "Emma", "Austen", "", "", "", ""},
                               {0, "Emma", "Austen", "", "", "", "Bea"}});
    German german;
    UntranslatedTexts untranslated;
    QCoreApplication::installTranslator(&untranslated);
    std::string shown;
    ui::Script script;
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kPossibleDuplicates); });
    script.on("Possible Duplicates", [&shown](User& u) {
        shown = u.text(kDuplicatesText);
        u.close();
    });
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kFileExit); });
    run(script);
    std::vector<HeldCopy> emmas(2);
    emmas[0].title = emmas[1].title = "Emma";
    emmas[0].author = emmas[1].author = "Austen";
    const std::string one = describeGroups(duplicateGroups(emmas), ui::userWording());
    const std::string none = describeGroups({}, ui::userWording());
    QCoreApplication::removeTranslator(&untranslated);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(untranslated.missing(), std::set<std::string>{});
    EXPECT_EQ(shown,
              "ISBN 9780261102217:\n"
              "  The Hobbit - ISBN 0261102214 - verliehen an Ann\n"
              "  The Hobbit - ISBN 978-0-261-10221-7\n"
              "Titel und Autor EMMA / AUSTEN:\n"
              "  Emma (Austen)\n"
              "  Emma (Austen) - verschenkt an Bea\n"
              "2 Gruppen möglicher Dubletten\n");
    EXPECT_EQ(
        one,
        "Titel und Autor EMMA / AUSTEN:\n  Emma (Austen)\n  Emma (Austen)\n1 Gruppe möglicher Dubletten\n");
    EXPECT_EQ(none, "Keine möglichen Dubletten\n");
}
