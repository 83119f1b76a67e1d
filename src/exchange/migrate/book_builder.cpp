// The builder: values placed by their rows, Notes written last.
#include "exchange/migrate/book_builder.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

#include "platform/text/date_text.h"
#include "platform/text/day_time.h"
#include "platform/text/decimal.h"
#include "platform/text/fixed_string.h"
#include "platform/text/utf8.h"
#include "store/header_record.h"

namespace quillery::migrate {

namespace {

// Turns one source book at a time into a record: build finds the mapping row for each value's
// name, and place tries the row's field by its rule. A field takes a value only while it is blank,
// so the first one wins; what a field refuses or holds only in part becomes a note line.
// writeNotes runs after all placing, spreads those lines over contents and then cast, and settles
// which count as kept or dropped. The account, the name uses and the dropped list run on from book
// to book, while the note lines start afresh for each.
constexpr std::string_view kNoTitle = "[no title]";

std::string_view trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of UTF-8 letters can be where char is signed.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ="0439023483" (spreadsheet guard) and [0439023483] (LibraryThing) give 0439023483.
std::string_view unguardIsbn(std::string_view s) {
    s = trim(s);
    // The length of 3 keeps the closing quote from being the opening one and the subtraction from
    // wrapping: ="0439023483" has 13 characters, so 10 are kept from position 2, and ="" gives an
    // empty text.
    if (s.size() >= 3 && s.substr(0, 2) == "=\"" && s.back() == '"') s = s.substr(2, s.size() - 3);
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
    return trim(s);
}

// Reads up to three numbers separated by '/', '-' or '.'; `rest` is what follows them.
bool readDateParts(std::string_view s, int parts[3], std::string_view& rest) {
    size_t i = 0;
    for (int p = 0; p < 3; ++p) {
        if (p > 0) {
            if (i >= s.size() || (s[i] != '/' && s[i] != '-' && s[i] != '.')) return false;
            ++i;
        }
        const size_t start = i;
        int v = 0;
        // Four digits at most per number, so v cannot overflow; "20091231" stops after 2009 and
        // fails, since the next character is no separator.
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i - start < 4)
            v = v * 10 + (s[i++] - '0');
        if (i == start) return false;
        parts[p] = v;
    }
    rest = s.substr(i);
    return true;
}

// The day of a source's date text; `extra` says whether the text held more than the day.
std::optional<int32_t> sourceDay(std::string_view s, bool dayFirst, bool& extra) {
    int p[3];
    std::string_view rest;
    if (!readDateParts(s, p, rest)) return std::nullopt;
    extra = !trim(rest).empty();
    // Both orders end up as year, month, day: "31/12/2009" with dayFirst and "2009-12-31" without
    // it both pass 2009, 12, 31.
    return dayFirst ? text::dayNumber(p[2], p[1], p[0]) : text::dayNumber(p[0], p[1], p[2]);
}

bool isDateField(BookField f) {
    return f == BookField::BuyDate || f == BookField::DateGiven || f == BookField::DateLent;
}

char* fieldData(store::BookRecord& book, BookField f) { return book.image() + bookField(f).offset; }

bool fieldBlank(store::BookRecord& book, BookField f) {
    const BookFieldInfo& info = bookField(f);
    // A decimal has no blank state of its own, so zero counts as blank: a stored amount of 0 still
    // lets a later value in.
    if (info.width == 0) {
        text::PackedDecimal packed;
        std::memcpy(&packed, fieldData(book, f), sizeof packed);
        return text::Decimal::fromPacked(packed).zero();
    }
    return text::rtrim(std::string_view(fieldData(book, f), info.width * text::kCharBytes)).empty();
}

}  // namespace

std::string accountText(const Account& a, const dialogs::Wording& words) {
    return words.say("%1; %2: %3 in fields, %4 in Notes, %5 dropped",
                     {words.count("%1 book", "%1 books", a.books, {words.number(a.books)}),
                      words.count("%1 value", "%1 values", a.values, {words.number(a.values)}),
                      words.number(a.inFields), words.number(a.inNotes), words.number(a.dropped)});
}

std::string destinationText(const NameUse& use, const dialogs::Wording& words, const FieldNaming& naming) {
    const MappingRow* row = use.row;
    const std::string label =
        std::string(row && !row->label.empty() ? row->label : std::string_view(use.name));
    if (!row || row->field == BookField::Notes) return words.say("Notes, as \"%1: ...\"", {label});
    std::string text = naming ? naming(row->field) : std::string(bookField(row->field).name);
    const char* how = nullptr;
    switch (row->rule) {
        case Rule::List:
            how = "%1 (the first; the rest in Notes)";
            break;
        case Rule::Isbn:
            how = "%1 (without =\"...\" or [...])";
            break;
        case Rule::Date:
        case Rule::DateDmy:
            how = "%1 (as a date)";
            break;
        case Rule::Money:
            how = "%1 (as an amount)";
            break;
        case Rule::Picture:
            how = "%1 (the picture's file)";
            break;
        case Rule::Text:
            break;
    }
    // The phrases wrap one another from the inside out: a fallback row with a Date rule on Buy
    // Date reads "Buy Date (as a date) if still empty, else Notes".
    if (how) text = words.say(how, {text});
    if (row->fallback) text = words.say("%1 if still empty", {text});
    return words.say("%1, else Notes", {text});
}

BookBuilder::BookBuilder(Mapping mapping, std::string pictureFolder,
                         const std::vector<SourcePicture>& pictures)
    : m_mapping(mapping), m_pictureFolder(std::move(pictureFolder)) {
    for (const SourcePicture& p : pictures) m_pictures.insert(p.name);
}

// Finds the entry for a name regardless of ASCII case, or adds one with the first mapping row that
// matches; a name without a row is kept too, with a null row. The reference holds only until the
// next new name is added, because m_names may then move its elements.
NameUse& BookBuilder::use(const std::string& name) {
    std::string key = lower(name);
    auto it = m_nameIndex.find(key);
    if (it != m_nameIndex.end()) return m_names[it->second];
    const MappingRow* row = nullptr;
    for (const MappingRow& r : m_mapping)
        if (lower(r.source) == key) {
            row = &r;
            break;
        }
    // The size before the push_back is the index the new entry will get, so these two lines must
    // keep their order.
    m_nameIndex.emplace(std::move(key), m_names.size());
    m_names.push_back({name, row, 0});
    return m_names.back();
}

void BookBuilder::build(const SourceBook& source, store::BookRecord& book) {
    // Placing relies on blank fields to tell which are still free, so a record used before has to
    // be emptied first.
    book.clear();
    m_book = &book;
    m_notes.clear();
    // Two passes: the values of fallback rows are placed after all others.
    for (int pass = 0; pass < 2; ++pass) {
        for (const SourceValue& v : source.values) {
            NameUse& u = use(v.name);
            // Names without a row count as non-fallback and go in the first pass. A fallback value
            // thus finds its field taken if any other row filled it, wherever the two stand in the
            // source.
            if ((u.row && u.row->fallback) != (pass == 1)) continue;
            std::string_view value =
                u.row && u.row->rule == Rule::Isbn ? unguardIsbn(v.value) : trim(v.value);
            // Empty values, and those equal to the row's "none" text, are skipped without being
            // counted; their names are still listed, as use has already run.
            if (value.empty() || (u.row && !u.row->none.empty() && value == u.row->none)) continue;
            const std::string_view label =
                u.row && !u.row->label.empty() ? u.row->label : std::string_view(u.name);
            const int64_t before = m_account.values;
            place(u.row, label, value);
            // The difference is used because one value may count as several: a list of three items
            // adds 3.
            u.values += m_account.values - before;
        }
    }
    // Must come before writeNotes, which puts the book's title into the entries for dropped
    // values.
    if (book.title.blank()) book.title = kNoTitle;
    writeNotes(book);
    book.created = store::stampNow();
    book.changed = book.created;
    store::buildKeys(book);
    ++m_account.books;
    m_book = nullptr;
}

void BookBuilder::place(const MappingRow* row, std::string_view label, std::string_view value) {
    if (!row || row->field == BookField::Notes) {
        note(label, value, 1);
        return;
    }
    const BookField f = row->field;
    switch (row->rule) {
        case Rule::List: {
            std::vector<std::string_view> items;
            std::string_view rest = value;
            while (true) {
                // An empty separator makes the whole value one item; searching for it would match
                // at position 0 each time and the loop would never end.
                const size_t at = row->separator.empty() ? std::string_view::npos : rest.find(row->separator);
                const std::string_view item = trim(rest.substr(0, at));
                if (!item.empty()) items.push_back(item);
                if (at == std::string_view::npos) break;
                rest = rest.substr(at + row->separator.size());
            }
            if (f == BookField::Isbn)
                for (std::string_view& item : items) item = unguardIsbn(item);
            if (items.empty()) return;
            // With separator ",", "fantasy, humour, funny" puts fantasy in the field as one value
            // and "humour, funny" in one note line that counts as two.
            putText(f, label, items.front(), items.front(), 1);
            if (items.size() > 1) {
                // Joined as a reader would write them: "favourites, humour", "Neil Gaiman & Ann Other".
                std::string joiner(row->separator);
                if (joiner.size() == 1 && joiner != " ") joiner += ' ';
                std::string others;
                for (size_t i = 1; i < items.size(); ++i) {
                    if (i > 1) others += joiner;
                    others += items[i];
                }
                note(label, others, int64_t(items.size() - 1));
            }
            return;
        }
        case Rule::Date:
        case Rule::DateDmy: {
            bool extra = false;
            const std::optional<int32_t> day = sourceDay(value, row->rule == Rule::DateDmy, extra);
            // Text that is no date, a field that is not a date field and a field already filled
            // all end the same way: the value goes to Notes as it came.
            if (!day || !isDateField(f) || !fieldBlank(*m_book, f)) {
                note(label, value, 1);
                return;
            }
            const std::string stored = text::dateFieldText(*day);
            text::assignFixed(fieldData(*m_book, f), bookField(f).width, stored);
            // For "2009-12-31T10:00" the field has the day, but the time would be lost, so the
            // full text is noted as well and counted there, not in the field.
            if (extra)
                note(label, value, 1);
            else
                ++m_account.values, ++m_account.inFields;
            return;
        }
        case Rule::Money: {
            const text::Parsed<text::Decimal> amount = text::Decimal::parse(value);
            // Only fields of width 0 hold a packed decimal; copying one into a text field would
            // overwrite its characters with binary data.
            if (!amount.ok() || bookField(f).width != 0 || !fieldBlank(*m_book, f)) {
                note(label, value, 1);
                return;
            }
            const text::PackedDecimal packed = amount.value().packed();
            std::memcpy(fieldData(*m_book, f), &packed, sizeof packed);
            ++m_account.values, ++m_account.inFields;
            return;
        }
        case Rule::Picture: {
            const std::string path = picturePath(value);
            putText(f, label, path, path, 1);
            return;
        }
        case Rule::Isbn:
        case Rule::Text:
            putText(f, label, value, value, 1);
            return;
    }
}

// `value` into a text field when it is still empty; else, or when it is longer than the field,
// `whole` goes to Notes too.
void BookBuilder::putText(BookField f, std::string_view label, std::string_view value, std::string_view whole,
                          int64_t count) {
    const BookFieldInfo& info = bookField(f);
    // Width 0 is a decimal field, which cannot take text.
    if (info.width == 0 || !fieldBlank(*m_book, f)) {
        note(label, whole, count);
        return;
    }
    text::assignFixed(fieldData(*m_book, f), info.width, value);
    // Width is in characters, so the length is compared in characters too, not in bytes. A longer
    // value leaves its cut form in the field and counts only through the note.
    if (text::charCount(value) > info.width) {
        note(label, whole, count);
        return;
    }
    m_account.values += count;
    m_account.inFields += count;
}

// Adds to the total at once but to neither inNotes nor dropped, since only writeNotes knows
// whether the line fits. After each build, values equals inFields plus inNotes plus dropped.
void BookBuilder::note(std::string_view label, std::string_view value, int64_t count) {
    std::string line(label);
    line += ": ";
    line += value;
    m_account.values += count;
    m_notes.push_back({std::move(line), count});
}

void BookBuilder::writeNotes(store::BookRecord& book) {
    std::string notes, more;
    for (NoteLine& n : m_notes) {
        // The 1 is the line break that joins the line to earlier ones. Each line is tested by
        // itself, so a short line can still go into contents after a longer one has moved on to
        // cast.
        const size_t inNotes = text::charCount(notes) + (notes.empty() ? 0 : 1) + text::charCount(n.text);
        if (inNotes <= book.contents.kWidth) {
            if (!notes.empty()) notes += '\n';
            notes += n.text;
            m_account.inNotes += n.values;
            continue;
        }
        const size_t inMore = text::charCount(more) + (more.empty() ? 0 : 1) + text::charCount(n.text);
        if (!more.empty()) more += '\n';
        more += n.text;
        // The line was appended before this test, so once one overflows, all later lines sent to
        // cast count as dropped too.
        if (inMore <= book.cast.kWidth) {
            m_account.inNotes += n.values;
        } else {
            m_account.dropped += n.values;
            const std::string title = book.title.str();
            // The part before the first colon is the label that note put there; one entry is made
            // per line, even when the line stands for several list items.
            m_dropped.push_back(title + ": " + n.text.substr(0, n.text.find(':')));
        }
    }
    book.contents = notes;
    book.cast = more;
}

std::string BookBuilder::picturePath(std::string_view name) const {
    // A name that is not among the file's pictures is kept as it came, without the folder.
    if (!m_pictures.contains(std::string(name))) return std::string(name);
    return m_pictureFolder + "/" + std::string(name);
}

}  // namespace quillery::migrate
