// The live books that answer "do I own it already?": found through the ISBN lookup or by the words of
// their title and author.
#include "catalogue/core/held_copies.h"

#include <algorithm>
#include <memory>
#include <span>
#include <sstream>
#include <utility>

#include "catalogue/core/book_scan.h"
#include "isbn/isbn.h"
#include "isbn/title_fold.h"
#include "store/book_record.h"

namespace quillery::catalogue {

namespace {

// Reading only, and letting the window (which denies other writers) keep the file open meanwhile.
constexpr uint8_t kQueryMode = records::kReadOnly | records::kDenyNone;

HeldCopy copyOf(const store::BookRecord& rec, int32_t pointer) {
    return {pointer,          rec.title.str(),  rec.author.str(), rec.isbn.str(), rec.location.str(),
            rec.lentTo.str(), rec.givenTo.str()};
}

// A read-only handle on a collection with a buffer of its own.
struct QueryFile {
    std::unique_ptr<store::BookRecord> buffer = std::make_unique<store::BookRecord>();
    records::KeyedFile file{store::bookFileDecl(), std::span<char>(buffer->image(), store::kRecordSize)};

    // With `byPointer` the handle only looks up and reads by pointer: no key is read, so the
    // opening's sample check of the keys is left out.
    records::Status open(const std::string& path, bool byPointer = false) {
        file.setName(path);
        if (byPointer) file.send("KEYCHECK=off");
        records::Status opened = file.open(kQueryMode);
        return opened == records::kAlreadyOpen ? records::Status() : opened;
    }
    // Closes the file and hands back `status`, the reading's: a file opened to read only has nothing
    // to lose at its close.
    records::Status finish(records::Status status) {
        (void)file.close();
        return status;
    }
};

std::vector<std::string> wordsOf(const std::string& folded) {
    std::vector<std::string> words;
    std::istringstream in(folded);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

std::string describeCopy(const HeldCopy& copy, const dialogs::Wording& words) {
    std::string line = copy.title;
    if (!copy.author.empty()) line += " (" + copy.author + ")";
    if (!copy.isbn.empty()) line += " - ISBN " + copy.isbn;
    if (!copy.location.empty()) line += " - " + copy.location;
    if (!copy.lentTo.empty()) line += words.say(" - lent to %1", {copy.lentTo});
    if (!copy.givenTo.empty()) line += words.say(" - given to %1", {copy.givenTo});
    return line;
}

records::Status readHeldCopies(records::KeyedFile& file, std::vector<HeldCopy>& books) {
    books.clear();
    const records::FileDecl& decl = store::bookFileDecl();
    const int fields[] = {decl.fieldIndex("DELETED"), decl.fieldIndex("TITLE"),    decl.fieldIndex("AUTHOR"),
                          decl.fieldIndex("ISBN"),    decl.fieldIndex("LOCATION"), decl.fieldIndex("LENTTO"),
                          decl.fieldIndex("GIVENTO")};
    const auto& rec = *reinterpret_cast<const store::BookRecord*>(file.record().data());
    if (records::Status status = file.set(fields); !status.ok()) return status;
    bool header = true;
    records::Status status;
    while ((status = file.next()).ok()) {
        if (std::exchange(header, false)) continue;
        if (isListedBook(rec)) books.push_back(copyOf(rec, file.pointer()));
    }
    if (status != records::kRecordNotAvailable) {
        books.clear();
        return status;
    }
    return records::Status();
}

records::Status readHeldCopies(const std::string& path, std::vector<HeldCopy>& books) {
    books.clear();
    QueryFile q;
    if (records::Status opened = q.open(path); !opened.ok()) return opened;
    return q.finish(readHeldCopies(q.file, books));
}

records::Status copiesWithIsbn(const std::string& path, std::string_view isbnText, int32_t except,
                               std::vector<HeldCopy>& copies) {
    copies.clear();
    const std::string wanted = isbn::canonical(isbnText);
    if (wanted.empty()) return records::Status();
    QueryFile q;
    if (records::Status opened = q.open(path, true); !opened.ok()) return opened;
    std::vector<int32_t> pointers;
    if (records::Status found = q.file.lookup(store::kIsbnLookup, isbnText, pointers); !found.ok())
        return q.finish(found);
    // The lookup also finds the same number with another check digit: the canonical forms decide.
    for (int32_t p : pointers) {
        if (p == except) continue;
        if (records::Status read = q.file.get(p); !read.ok()) {
            copies.clear();
            return q.finish(read);
        }
        if (isListedBook(*q.buffer) && isbn::canonical(q.buffer->isbn.trimmed()) == wanted)
            copies.push_back(copyOf(*q.buffer, p));
    }
    return q.finish(records::Status());
}

records::Status copiesMatching(const std::string& path, std::string_view text,
                               std::vector<HeldCopy>& copies) {
    copies.clear();
    const std::vector<std::string> wanted = wordsOf(isbn::folded(text));
    if (wanted.empty()) return records::Status();
    std::vector<HeldCopy> books;
    if (records::Status read = readHeldCopies(path, books); !read.ok()) return read;
    for (HeldCopy& b : books) {
        const std::vector<std::string> have = wordsOf(isbn::folded(b.title + " " + b.author));
        const auto holds = [&](const std::string& w) {
            return std::find(have.begin(), have.end(), w) != have.end();
        };
        if (std::all_of(wanted.begin(), wanted.end(), holds)) copies.push_back(std::move(b));
    }
    return records::Status();
}

}  // namespace quillery::catalogue
