// The filed order of a key: sort keys made part by part as the reading meets the records, then
// one sort.
#include "store/filed_order.h"

#include <algorithm>
#include <unordered_map>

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

// A number as bytes that order as the numbers do.
void appendNumber(std::string& out, int64_t n) {
    const uint64_t u = static_cast<uint64_t>(n) ^ (uint64_t{1} << 63);
    for (int shift = 56; shift >= 0; shift -= 8) out += char(u >> shift & 0xff);
}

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
    std::string low, high;
    if (range) {
        // The bounds file as the texts they bound do: a title picked from the range's values
        // lies within its own range.
        const filing::TextKind kind = kindOf(k.components.at(0));
        low = filing.boundKey(range->low, kind);
        high = filing.boundKey(range->high, kind);
    }
    const int parts = records::KeyedFile::readingParts();
    std::vector<std::vector<Filed>> found(static_cast<size_t>(parts));
    // Texts that many books share (a category, an author) are keyed once a part, component and
    // language.
    std::vector<std::unordered_map<std::string, std::string>> made(static_cast<size_t>(parts));
    std::vector<size_t> keptAtPart(static_cast<size_t>(parts), SIZE_MAX);
    records::Status read =
        file.readStored(parts, false, fields, [&](int part, const records::StoredRecord& record) {
            Filed f{{}, {}, record.pointer()};
            const size_t row = kept.find(record.pointer(), keptAtPart[size_t(part)]);
            const filing::Language titleLanguage =
                language < 0 ? filing::Language::OfLocale : filing::languageNamed(record.text(language));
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
                    std::string& cached = made[size_t(part)][std::string{char('0' + i), char(titleLanguage)} +
                                                             std::string(text)];
                    if (cached.empty()) cached = filing.sortKey(text, kindOf(c), titleLanguage);
                    filed = cached;
                }
                if (i == 0 && range &&
                    (filing::LibraryFiling::compareKeyToBound(filed, low) < 0 ||
                     filing::LibraryFiling::compareKeyToBound(filed, high) > 0))
                    return;
                f.key += filed;
                for (char ch : text) f.tie += noCase && ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch;
                f.tie += '\0';
            }
            if (opt && blank) return;
            found[size_t(part)].push_back(std::move(f));
        });
    if (!read.ok()) return read;
    std::vector<Filed> all;
    size_t total = 0;
    for (const auto& p : found) total += p.size();
    all.reserve(total);
    for (auto& p : found)
        for (Filed& f : p) all.push_back(std::move(f));
    std::sort(all.begin(), all.end(), [](const Filed& a, const Filed& b) {
        if (int c = a.key.compare(b.key); c != 0) return c < 0;
        if (int c = a.tie.compare(b.tie); c != 0) return c < 0;
        return a.pointer < b.pointer;
    });
    pointers.reserve(all.size());
    for (const Filed& f : all) pointers.push_back(f.pointer);
    return records::Status();
}

}  // namespace quillery::store
