// The filed order of a key: sort keys made part by part as the reading meets the records, then
// one sort.
#include "store/filed_order.h"

#include <algorithm>

#include "store/book_record.h"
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
    const int parts = records::KeyedFile::readingParts();
    std::vector<std::vector<Filed>> found(static_cast<size_t>(parts));
    records::Status read =
        file.readStored(parts, false, fields, [&](int part, const records::StoredRecord& record) {
            Filed f{{}, {}, record.pointer()};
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
                const auto kind = c == title ? filing::TextKind::Title : filing::TextKind::Plain;
                if (i == 0 && range &&
                    (filing.compareToBound(text, range->low, kind, titleLanguage) < 0 ||
                     filing.compareToBound(text, range->high, kind, titleLanguage) > 0))
                    return;
                f.key += filing.sortKey(text, kind, titleLanguage);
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
