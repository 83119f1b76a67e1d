// The program in German: every text its windows look up has a German translation, and texts made
// of words and values (the preview's pages, a message with a path) read in German with the values
// as they are.
#include "platform/ui/translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <fstream>
#include <set>

#include "catalogue/csv_windows.h"
#include "catalogue/every_window.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/ui/qt_dialogs.h"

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
    ui::Script script;
    for (const std::string& file : {csv, bad}) {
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
                      ": Line 2: the number 123456 in column 3 (BUYPRICE) is outside -99999.99 to 99999.99",
                  (m_dir / "bad.QLY").string() + " wurde nicht angelegt.",
              }));
}
