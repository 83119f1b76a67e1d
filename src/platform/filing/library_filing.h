// Library filing: the order a librarian files texts in, beside the plain character-code order of the
// keys. Letters compare by the locale's collation, case and accents only where all else is equal;
// numbers compare by value ("Volume 2" before "Volume 10"); a leading article of a title is set
// aside ("The Hobbit" files under H); a comma ends a name before any longer name ("Garcia, Ana"
// before "García Márquez"). A title may be filed in a language of its own, named by a field of its
// book: only the articles set aside follow it, the collation stays the locale's, so one list has
// one order. Texts are compared through sort keys: byte strings whose plain byte
// order (memcmp) is the filing order, so they can be sorted, searched and stored without this code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quillery::filing {

// What a text is, which decides where an article is looked for.
enum class TextKind {
    Plain,      // a name, a category: no article is set aside
    Title,      // a title, or a title key "Title (Author)": an article at the start
    AuthorKey,  // an author key "Author (Title)": an article at the start of the title part
};

// The languages whose leading articles are known, and the locale's own (whichever it is).
enum class Language : uint8_t { OfLocale, English, French, German, Spanish, Italian, Dutch, Portuguese };

// The language a value of a book's field names: an ISO 639-1 or 639-2 code ("fr", "fre", "fra")
// or the language's English or own name ("French", "Français"), in any letter case and with or
// without accents, perhaps followed by a region ("pt-BR", "fr_CA", "French (Canada)"); blanks
// around it do not count. OfLocale for a blank value and for one naming no language of the lists.
Language languageNamed(std::string_view value);

// One locale's filing. Every const call may run on several threads at once.
class LibraryFiling {
  public:
    // `locale` as the environment names it ("fr_FR.UTF-8", "de", "C"); blank, "C" and "POSIX" give
    // the root collation with the English articles. A locale ICU does not know falls back to the
    // root collation; a language without an article list of its own uses the English one.
    explicit LibraryFiling(std::string_view locale);
    ~LibraryFiling();
    LibraryFiling(const LibraryFiling&) = delete;
    LibraryFiling& operator=(const LibraryFiling&) = delete;

    // The filing of the user's locale (LC_ALL, else LC_COLLATE, else LANG), made once. With
    // `languageField`, the name of the field of a book whose value names the language of its
    // title (kept as given; blank for none): one filing per name, made once, all sharing the
    // locale's collators, each living as long as the program.
    static const LibraryFiling& ofEnvironment(std::string_view languageField = {});

    // The field whose value gives a title's language, as ofEnvironment() was given it; blank when
    // every title is in the locale's language.
    const std::string& languageField() const { return m_languageField; }
    // What the sort keys depend on besides the texts and their languages: the collator's name and
    // version, the version of the article lists and of the rules of filing, and the language
    // field. Sort keys kept under another stamp must be made again.
    std::string stamp() const;

    // The language whose articles are set aside ("en", "fr", "de", "es", "it", "nl", "pt").
    const std::string& language() const { return m_language; }
    // The collator's name and version, e.g. "root 153.112": sort keys made under another are not
    // comparable with these.
    const std::string& version() const { return m_version; }

    // `text` (UTF-8; trailing blanks are not counted) without its leading article, as it is filed:
    // "The Hobbit" gives "Hobbit", "L'Étranger" gives "Étranger". A text that is nothing but an
    // article keeps it. The articles are those of `language`, or of the locale's language.
    std::string_view withoutArticle(std::string_view text, Language language = Language::OfLocale) const;

    // The sort key of `text`: a byte string that ends in one zero byte and holds no other, so that
    // keys of several texts joined one after another compare text by text. Equal keys mean texts
    // that file as the same. Bytes that are not valid UTF-8 count as replacement characters. The
    // article of a title is that of `language` (a plain text has none).
    std::string sortKey(std::string_view text, TextKind kind = TextKind::Plain,
                        Language language = Language::OfLocale) const;

    // The letter of the letter bar a text files under, from its sort key: 1 for A ... 26 for Z, as
    // the locale orders letters (É and Ä under E and A; Ø and Œ under O); 0 for a text that files
    // before A (digits, punctuation); 26 for one after Z; -32 for a blank text (an empty key).
    int letterOfKey(std::string_view key) const;

    // Compares `text` with a bound of a range at the first level only (case and accents left
    // out): below 0 when it files before `bound`, 0 when it files as `bound` or begins with it
    // ("Ménage" and "m"), above 0 after. So a range from "m" to "p" holds every text filed under
    // M to P. The bound files as a text of `kind` does, so a title picked as a bound lies within
    // its own range ("The Hobbit" files under H as text and as bound); here the bound's article
    // is one of the locale's language, whatever `language` the text is in.
    int compareToBound(std::string_view text, std::string_view bound, TextKind kind,
                       Language language = Language::OfLocale) const;
    // The same in two steps, for a range met by many texts: the bound's first-level key, made
    // once, and the comparison with it of a text given by its sort key (sortKey(), made now or
    // kept). A sort key begins with its first-level weights, up to the byte 1 that ends them. The
    // bound's article is one of `language` (a bound that is a book's title files in its language).
    std::string boundKey(std::string_view bound, TextKind kind = TextKind::Plain,
                         Language language = Language::OfLocale) const;
    static int compareKeyToBound(std::string_view sortKey, std::string_view boundKey);

  private:
    struct Collators;
    // The filing of `base` with a language field.
    LibraryFiling(const LibraryFiling& base, std::string_view languageField);
    std::string key(std::string_view text, TextKind kind, bool firstLevel, Language language) const;
    // `text` as it is filed: its article set aside, a comma and the blanks after it one tab.
    void prepared(std::string_view text, TextKind kind, Language language, std::string& out) const;

    std::shared_ptr<const Collators> m_collators;
    Language m_ownLanguage = Language::English;  // the locale's language, or English
    std::string m_language;
    std::string m_version;
    std::string m_languageField;
    std::string m_letters[26];  // first-level keys of a .. z, without their zero byte
};

}  // namespace quillery::filing
