// Turns the books of another catalogue's file into our book records through a mapping table, and
// keeps the account of where every value went. The dry run and the import use the same builder,
// so the account a dry run prints is the one the import writes.
//
// Beyond the table's rules (mapping.h):
// - Notes hold one line per value ("Shelf: to-read"); a value's own line breaks stay in it. What
//   does not fit in the 5,000 bytes of the notes continues in the book's long text field; a line
//   that fits in neither is cut there and counted as dropped.
// - A book without a title gets "[no title]", since the catalogue removes books without one.
// - Each book is stamped as created now, and gets its sort keys.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "exchange/migrate/mapping.h"
#include "exchange/migrate/source_book.h"
#include "platform/dialogs/wording.h"
#include "store/book_record.h"

namespace quillery::migrate {

// Where the values of an import went. A value is counted once, where it is kept whole: in a field,
// else in Notes (a value cut to its field's width counts in Notes), else dropped. A list counts one
// value per item.
struct Account {
    int64_t books = 0;
    int64_t values = 0;
    int64_t inFields = 0;
    int64_t inNotes = 0;
    int64_t dropped = 0;

    friend bool operator==(const Account&, const Account&) = default;
};

// "412 books; 5,936 values: 4,511 in fields, 1,425 in Notes, 0 dropped".
std::string accountText(const Account& account, const dialogs::Wording& words = dialogs::english());

// One name of the file's values as the import maps it.
struct NameUse {
    std::string name;       // as the file spells it first
    const MappingRow* row;  // null: no row, so Notes
    int64_t values = 0;     // its non-empty values in the file (a list's items)
};

// The name a field goes by where a mapping is shown; without one, the field's own name
// (bookField(field).name).
using FieldNaming = std::function<std::string(BookField)>;

// What the mapping of a NameUse says in words: "Title, else Notes", "Category (the first; the rest
// in Notes), else Notes", "ISBN if still empty, else Notes", "Notes, as \"My Review: ...\"". Worded
// by `words`, each field named by `naming`.
std::string destinationText(const NameUse& use, const dialogs::Wording& words = dialogs::english(),
                            const FieldNaming& naming = {});

class BookBuilder {
  public:
    // `pictureFolder`: where the pictures of `pictures` will be saved; a Rule::Picture value that
    // names one of them becomes that path.
    BookBuilder(Mapping mapping, std::string pictureFolder, const std::vector<SourcePicture>& pictures);

    // `book` becomes the record of `source`; the account and the name uses grow by it.
    void build(const SourceBook& source, store::BookRecord& book);

    const Account& account() const { return m_account; }
    // Every name met so far, in the order first met.
    const std::vector<NameUse>& names() const { return m_names; }
    // For each dropped value: the book's title and the value's name ("Dune: My Review").
    const std::vector<std::string>& dropped() const { return m_dropped; }

  private:
    struct NoteLine {
        std::string text;
        int64_t values;
    };

    NameUse& use(const std::string& name);
    void place(const MappingRow* row, std::string_view label, std::string_view value);
    void putText(BookField field, std::string_view label, std::string_view value, std::string_view whole,
                 int64_t count);
    void note(std::string_view label, std::string_view value, int64_t count);
    void writeNotes(store::BookRecord& book);
    std::string picturePath(std::string_view name) const;

    Mapping m_mapping;
    std::string m_pictureFolder;
    std::unordered_set<std::string> m_pictures;           // the names of the pictures the file carries
    std::unordered_map<std::string, size_t> m_nameIndex;  // lower-case name -> m_names
    std::vector<NameUse> m_names;
    Account m_account;
    std::vector<std::string> m_dropped;
    store::BookRecord* m_book = nullptr;
    std::vector<NoteLine> m_notes;
};

}  // namespace quillery::migrate
