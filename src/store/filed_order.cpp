// The filed order of a key: sort keys made part by part as the reading meets the records, then
// one sort.
#include "store/filed_order.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "platform/text/key_sort.h"
#include "platform/text/upper_case.h"
#include "store/book_record.h"
#include "store/filing_keys.h"
#include "store/title_language.h"

namespace quillery::store {

namespace {

struct Filed {
    std::string key;  // the components' sort keys one after another
    std::string tie;  // the key's own order: each text with ASCII letters folded, then a zero byte
    int32_t pointer;
};

constexpr int kLanguages = int(filing::Language::Portuguese) + 1;

// A number as bytes that order as the numbers do.
void appendNumber(std::string& out, int64_t n) {
    const uint64_t u = static_cast<uint64_t>(n) ^ (uint64_t{1} << 63);
    for (int shift = 56; shift >= 0; shift -= 8) out += char(u >> shift & 0xff);
}

// A bound of a range as the reading meets it. A bound files as the texts it bounds do; a title
// files in its book's language and a bound belongs to no book, so a bound that is the title of a
// book files as that title does, in the book's language: a title picked from the range's values
// lies within its own range ("Le Petit Prince", a French book's, files under P as bound too).
// Which books' titles a bound is (in any letter case), only the reading tells: it keeps what lies
// within the bound filed in any language and notes the languages of the books whose title it is;
// the bound is then filed in them (the widest of their keys, should books of one title differ in
// language) and what lies outside it is left out.
struct Bound {
    std::string_view text;               // without its trailing blanks, as a record's text is met
    std::string inLanguage[kLanguages];  // its key in each language (only the locale's, unless asked)
    std::vector<std::string> keys;       // its distinct keys, that of the locale's language first
    std::vector<unsigned> languagesMet;  // a bit per language, one mask for each part of the reading

    Bound(const filing::LibraryFiling& filing, std::string_view bound, filing::TextKind kind,
          bool inLanguages, int parts)
        : text(bound.substr(0, bound.find_last_not_of(' ') + 1)),
          languagesMet(static_cast<size_t>(parts), 0) {
        for (int l = 0; l < (inLanguages ? kLanguages : 1); ++l) {
            inLanguage[l] = filing.boundKey(text, kind, filing::Language(l));
            if (std::find(keys.begin(), keys.end(), inLanguage[l]) == keys.end())
                keys.push_back(inLanguage[l]);
        }
    }
    // True when the bound is `title`, whatever the letter case of either: filing sets case aside,
    // so "le petit prince" typed as a bound is the title "Le Petit Prince".
    bool isTitle(std::string_view title) const {
        return title.size() == text.size() && text::equalIgnoringCase(title, text);
    }
    // The key the bound files under once the reading is done: in the locale's language, unless
    // it is a book's title.
    std::string filed(bool low) const {
        unsigned met = 0;
        for (unsigned m : languagesMet) met |= m;
        if (met == 0) met = 1u << unsigned(filing::Language::OfLocale);
        std::optional<std::string> best;
        for (int l = 0; l < kLanguages; ++l) {
            if ((met & (1u << unsigned(l))) == 0) continue;
            const std::string& k = inLanguage[l];
            // A low bound holds what files from it on, so the smaller holds more; a high bound
            // what files up to it or begins with it, so the larger holds more, or the shorter
            // when one begins with the other.
            const bool wider =
                !best || (low ? k < *best : best->starts_with(k) || (!k.starts_with(*best) && k > *best));
            if (wider) best = k;
        }
        return *best;
    }
};

}  // namespace

records::Status filedOrder(records::KeyedFile& file, int key, const filing::LibraryFiling& filing,
                           const std::optional<FiledRange>& range, std::vector<int32_t>& pointers) {
    pointers.clear();
    const records::FileDecl& decl = file.decl();
    const records::KeyDecl& k = decl.keys.at(size_t(key));
    const int title = decl.fieldIndex("TITLE");
    const int language = titleLanguageField(decl, &filing);
    int fields = language + 1;
    for (int c : k.components) fields = std::max(fields, c + 1);
    const bool noCase = (k.attrs & records::kNoCase) != 0;
    const bool opt = (k.attrs & records::kOpt) != 0;
    auto kindOf = [&](int field) {
        return field == title ? filing::TextKind::Title : filing::TextKind::Plain;
    };
    // The components whose sort keys the collection keeps are read from it: `keptAt[i]` is the
    // column of component i among those read, or -1 when its keys are made.
    std::vector<int> columns, keptAt(k.components.size(), -1);
    for (size_t i = 0; i < k.components.size(); ++i) {
        const int column = keptColumnOf(k.components[i]);
        if (column < 0 || keptKind(size_t(column)) != kindOf(k.components[i])) continue;
        keptAt[i] = int(columns.size());
        columns.push_back(column);
    }
    records::KeptKeys kept;
    if (!columns.empty() && !readFilingKeys(file, filing, columns, kept).ok()) kept = records::KeptKeys();
    const int parts = records::KeyedFile::readingParts();
    std::optional<Bound> low, high;
    const filing::TextKind boundKind = kindOf(k.components.at(0));
    const bool boundsInLanguages = language >= 0 && boundKind == filing::TextKind::Title;
    if (range) {
        low.emplace(filing, range->low, boundKind, boundsInLanguages, parts);
        high.emplace(filing, range->high, boundKind, boundsInLanguages, parts);
    }
    auto within = [](std::string_view filed, const Bound& from, const Bound& to) {
        using filing::LibraryFiling;
        return std::any_of(
                   from.keys.begin(), from.keys.end(),
                   [&](const std::string& b) { return LibraryFiling::compareKeyToBound(filed, b) >= 0; }) &&
               std::any_of(to.keys.begin(), to.keys.end(), [&](const std::string& b) {
                   return LibraryFiling::compareKeyToBound(filed, b) <= 0;
               });
    };
    std::vector<std::vector<Filed>> found(static_cast<size_t>(parts));
    // Texts that many books share (a category, an author) are keyed once a part, component and
    // language.
    std::vector<std::unordered_map<std::string, std::string>> made(static_cast<size_t>(parts));
    std::vector<std::string> lookUps(static_cast<size_t>(parts));  // a part's key into its `made`, reused
    std::vector<size_t> keptAtPart(static_cast<size_t>(parts), SIZE_MAX);
    records::Status read =
        file.readStored(parts, false, fields, [&](int part, const records::StoredRecord& record) {
            Filed f{{}, {}, record.pointer()};
            const size_t row = kept.find(record.pointer(), keptAtPart[size_t(part)]);
            const filing::Language bookLanguage = titleLanguage(record, language);
            bool blank = true;
            for (size_t i = 0; i < k.components.size(); ++i) {
                const int c = k.components[i];
                if (decl.fields[size_t(c)].type != records::FieldType::String) {
                    const int64_t n = record.number(c);
                    blank = blank && n == 0;
                    appendNumber(f.key, n);
                    continue;
                }
                const std::string_view text = record.text(c);
                blank = blank && text.empty();
                std::string_view filed;
                if (row != SIZE_MAX && keptAt[i] >= 0) {
                    filed = kept.key(row, size_t(keptAt[i]));
                } else {
                    std::string& lookUp = lookUps[size_t(part)];
                    lookUp.assign({char('0' + i), char(bookLanguage)});
                    lookUp += text;
                    std::string& cached = made[size_t(part)][lookUp];
                    if (cached.empty()) cached = filing.sortKey(text, kindOf(c), bookLanguage);
                    filed = cached;
                }
                if (i == 0 && range) {
                    if (boundsInLanguages) {
                        const unsigned bit = 1u << unsigned(bookLanguage);
                        if (low->isTitle(text)) low->languagesMet[size_t(part)] |= bit;
                        if (high->isTitle(text)) high->languagesMet[size_t(part)] |= bit;
                    }
                    if (!within(filed, *low, *high)) return;
                }
                f.key += filed;
                for (char ch : text) f.tie += noCase && ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch;
                f.tie += '\0';
            }
            if (opt && blank) return;
            found[size_t(part)].push_back(std::move(f));
        });
    if (!read.ok()) return read;
    if (range && (low->keys.size() > 1 || high->keys.size() > 1)) {
        // Each bound now files as the title it is, or as no book's; a record's key begins with
        // that of its first component.
        Bound& l = *low;
        Bound& h = *high;
        l.keys = {l.filed(true)};
        h.keys = {h.filed(false)};
        for (auto& p : found) std::erase_if(p, [&](const Filed& f) { return !within(f.key, l, h); });
    }
    std::vector<const Filed*> all;
    size_t total = 0;
    for (const auto& p : found) total += p.size();
    all.reserve(total);
    for (const auto& p : found)
        for (const Filed& f : p) all.push_back(&f);
    std::vector<uint32_t> at(all.size());
    std::iota(at.begin(), at.end(), 0u);
    const std::vector<uint32_t> sorted = text::sortedByKey(
        at, [&](uint32_t i) { return std::string_view(all[i]->key); },
        [&](uint32_t i, uint32_t j) {
            const Filed& a = *all[i];
            const Filed& b = *all[j];
            if (int c = a.key.compare(b.key); c != 0) return c < 0;
            if (int c = a.tie.compare(b.tie); c != 0) return c < 0;
            return a.pointer < b.pointer;
        });
    pointers.reserve(sorted.size());
    for (uint32_t i : sorted) pointers.push_back(all[i]->pointer);
    return records::Status();
}

}  // namespace quillery::store
