// Library filing: the order a librarian files texts in, beside the plain character-code order of the
// keys. Letters compare by the locale's collation, case and accents only where all else is equal;
// numbers compare by value ("Volume 2" before "Volume 10"); a leading article of a title is set
// aside ("The Hobbit" files under H); a comma ends a name before any longer name ("Garcia, Ana"
// before "García Márquez"). Texts are compared through sort keys: byte strings whose plain byte
// order (memcmp) is the filing order, so they can be sorted, searched and stored without this code.
#pragma once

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

    // The filing of the user's locale (LC_ALL, else LC_COLLATE, else LANG), made once.
    static const LibraryFiling& ofEnvironment();

    // The language whose articles are set aside ("en", "fr", "de", "es", "it", "nl", "pt").
    const std::string& language() const { return m_language; }
    // The collator's name and version, e.g. "root 153.112": sort keys made under another are not
    // comparable with these.
    const std::string& version() const { return m_version; }

    // `text` (UTF-8; trailing blanks are not counted) without its leading article, as it is filed:
    // "The Hobbit" gives "Hobbit", "L'Étranger" gives "Étranger". A text that is nothing but an
    // article keeps it.
    std::string_view withoutArticle(std::string_view text) const;

    // The sort key of `text`: a byte string that ends in one zero byte and holds no other, so that
    // keys of several texts joined one after another compare text by text. Equal keys mean texts
    // that file as the same. Bytes that are not valid UTF-8 count as replacement characters.
    std::string sortKey(std::string_view text, TextKind kind = TextKind::Plain) const;

    // The letter of the letter bar a text files under, from its sort key: 1 for A ... 26 for Z, as
    // the locale orders letters (É and Ä under E and A; Ø and Œ under O); 0 for a text that files
    // before A (digits, punctuation); 26 for one after Z; -32 for a blank text (an empty key).
    int letterOfKey(std::string_view key) const;

    // Compares `text` with a bound of a range at the first level only (case and accents left
    // out, an article of a title set aside as for `kind`; the bound is taken as it is): below 0
    // when it files before `bound`, 0 when it files as `bound` or begins with it ("Ménage" and
    // "m"), above 0 after. So a range from "m" to "p" holds every text filed under M to P.
    int compareToBound(std::string_view text, std::string_view bound, TextKind kind) const;

  private:
    struct Collators;
    std::string key(std::string_view text, TextKind kind, bool firstLevel) const;
    // `text` as it is filed: its article set aside, a comma and the blanks after it one tab.
    void prepared(std::string_view text, TextKind kind, std::string& out) const;

    std::unique_ptr<Collators> m_collators;
    std::string m_language;
    std::string m_version;
    std::string m_letters[26];  // first-level keys of a .. z, without their zero byte
};

}  // namespace quillery::filing
