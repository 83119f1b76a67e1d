// make_collection N out.csv [out.qly]: a made-up but lifelike collection of N books for the
// benchmarks, always the same for the same N: a header record, then books with titles, authors,
// about forty categories, notes of every length with line breaks, lent and given books, values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "exchange/csv_writer.h"
#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"

using namespace quillery;

namespace {

// SplitMix64: the same numbers on every platform and library, unlike the standard distributions.
class Random {
  public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    // The state moves on by a fixed odd step and the shifts and multiplications scramble a copy of
    // it. The arithmetic is unsigned, so overflow wraps and is part of the method.
    uint64_t next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. The remainder is taken unsigned, before the cast, so it cannot be
    // negative; n must be above 0, as 0 would divide by zero.
    int below(int n) { return int(next() % uint64_t(n)); }
    // below(100) gives 0 to 99, so 0 is never true, 100 is always true, and 15 is true for the
    // values 0 to 14.
    bool chance(int percent) { return below(100) < percent; }
    // N comes from the array itself, so entries can be added to a list without touching a count,
    // though that changes the generated books.
    template <size_t N>
    const char* pick(const char* const (&list)[N]) {
        return list[below(int(N))];
    }

  private:
    uint64_t m_state;
};

const char* const kAdjectives[] = {
    "Silent",    "Hidden",   "Last",     "Broken",  "Golden", "Winter",    "Distant",  "Crimson",
    "Forgotten", "Little",   "Secret",   "Burning", "Quiet",  "Endless",   "Northern", "Wild",
    "Glass",     "Iron",     "Lost",     "Bright",  "Hollow", "Salt",      "Paper",    "Midnight",
    "Summer",    "Ancient",  "Fallen",   "Velvet",  "Stone",  "Wandering", "Shadowed", "Painted",
    "Drowned",   "Sleeping", "Restless", "Gentle",  "Bitter", "Emerald",   "Scarlet",  "Pale",
};
const char* const kNouns[] = {
    "River",  "Garden",  "House",   "Kingdom", "Letter",   "Island",    "Mountain", "City",
    "Map",    "Orchard", "Harbor",  "Clock",   "Library",  "Forest",    "Lantern",  "Crown",
    "Bridge", "Mirror",  "Road",    "Tide",    "Window",   "Station",   "Feather",  "Tower",
    "Field",  "Voyage",  "Winter",  "Shore",   "Sparrow",  "Cathedral", "Compass",  "Archive",
    "Meadow", "Engine",  "Promise", "Country", "Daughter", "Empire",    "Wolf",     "Song",
};
const char* const kFirst[] = {
    "Anna",   "Peter",  "Maria",    "John",  "Elena",  "David",   "Sofia",     "James",
    "Ingrid", "Thomas", "Chloé",    "Mark",  "Fatima", "Hiroshi", "Olga",      "Ahmed",
    "Lucía",  "Paul",   "Margaret", "Søren", "Zoë",    "José",    "Françoise", "Kwame",
    "Aisha",  "Robert", "Niamh",    "Pavel", "Mei",    "William", "Ruth",      "Tomás",
};
// An apostrophe, a name of two words and accented letters are here on purpose to vary the text;
// with the 32 first names they make 960 authors.
const char* const kLast[] = {
    "Smith",     "Okafor", "Lindqvist", "García Márquez", "O'Brien", "Nakamura", "Brontë",  "Novak",
    "Rossi",     "Müller", "Dubois",    "Kowalski",       "Haddad",  "Walker",   "Ivanova", "Chen",
    "Fernández", "Murphy", "Larsen",    "Adeyemi",        "Schmidt", "Kaur",     "Moreau",  "Byrne",
    "Petrov",    "Santos", "Jensen",    "Abara",          "Hughes",  "Ng",
};
const char* const kCategories[] = {
    "Fiction",
    "Science fiction",
    "Fantasy",
    "Mystery",
    "Thriller",
    "Romance",
    "Historical fiction",
    "Horror",
    "Poetry",
    "Drama",
    "Biography",
    "Autobiography",
    "History",
    "Military history",
    "Politics",
    "Philosophy",
    "Religion",
    "Psychology",
    "Science",
    "Mathematics",
    "Astronomy",
    "Biology",
    "Medicine",
    "Computers",
    "Engineering",
    "Art",
    "Photography",
    "Music",
    "Film",
    "Travel",
    "Cooking",
    "Gardening",
    "Nature",
    "Sports",
    "Crafts",
    "Children's",
    "Young adult",
    "Reference",
    "Languages",
    "Humor",
};
const char* const kPublishers[] = {
    "Harbor & Finch",   "Northlight Press", "Grey Owl Books",   "Meridian House",      "Kestrel Editions",
    "Old Quarry Press", "Blue Lantern",     "Tidewater & Sons", "Ashgrove Publishing", "Little Wren",
    "Stonebridge",      "Copperleaf Books", "Fenwick & Hale",   "Sable Press",         "Lark Rise Editions",
};
const char* const kRooms[] = {"Living room", "Study", "Bedroom", "Hall", "Attic", "Office", "Guest room"};
const char* const kConditions[] = {"As new", "Fine", "Very good", "Good", "Fair", "Poor", "Worn dust jacket"};
const char* const kReviews[] = {"Loved it", "Good read", "Unread", "Reference", "Skimmed", "Reread", "Dull"};
// The empty entry leaves the edition blank in about one book of eight.
const char* const kEditions[] = {"First edition", "2nd edition",     "Paperback",   "Book club edition",
                                 "Hardcover",     "Revised edition", "Illustrated", ""};
// Commas, semicolons and double quotes inside the sentences make the CSV writer deal with text
// that needs quoting.
const char* const kSentences[] = {
    "A present from my aunt, who found it in a second-hand shop in Bath.",
    "The spine is cracked but every page is there.",
    "Read it twice; the second time on the train, which suited it better.",
    "Pencil notes in the margins of chapters 3 to 7, not mine.",
    "Bought at the church fair, 50p, \"a bargain\" said the vicar.",
    "Someone has pressed a flower between pages 112 and 113.",
    "Signed by the author at the festival, with a short dedication.",
    "Part of a set; volume two is still missing.",
    "The translation is clumsy in places, but the ending works.",
    "Lent it to the book club, came back with a coffee ring on the cover.",
    "Dust jacket torn at the top edge; otherwise clean.",
    "Café receipt used as a bookmark, dated 14 March, still inside.",
    "Worth looking for the earlier printing, which has the maps.",
    "Chapter one is slow; it picks up once the letters begin.",
};

// Returns a day number as text, from the start of fromYear up to but not including the start of
// toYear. For 1985 and 2025 the bounds are 67208 and 81818, so the result is 67208 to 81817.
// toYear must be the later year, or below() gets no valid range.
std::string dayText(Random& r, int fromYear, int toYear) {
    // Day numbers: 1 January 1970 is 61730; a year is taken as 365.25 days, close enough here.
    const int first = 61730 + int((fromYear - 1970) * 365.25);
    const int last = 61730 + int((toYear - 1970) * 365.25);
    return std::to_string(first + r.below(last - first));
}

// Builds 978, nine random digits and a valid ISBN-13 check digit.
std::string isbn13(Random& r) {
    std::string s = "978";
    for (int i = 0; i < 9; ++i) s += char('0' + r.below(10));
    int sum = 0;
    // Digits at even positions, counted from 0, weigh 1 and the others 3. For 978030640615 the sum
    // is 93.
    for (size_t i = 0; i < 12; ++i) sum += (s[i] - '0') * (i % 2 ? 3 : 1);
    // Brings the sum up to a multiple of ten: 93 gives 10 - 3 = 7. The outer remainder turns the
    // 10 of a sum already ending in 0 into the digit 0.
    s += char('0' + (10 - sum % 10) % 10);
    return s;
}

// Used for both the contents and the cast, with lengths spread unevenly so that blank, short and
// long texts all occur.
std::string notes(Random& r) {
    const int kind = r.below(100);
    if (kind < 30) return "";
    // Of a hundred draws, 30 give no text, 40 give 1 to 3 sentences, 25 give 4 to 15 and 5 give 20
    // to 44.
    const int sentences = kind < 70 ? 1 + r.below(3) : (kind < 95 ? 4 + r.below(12) : 20 + r.below(25));
    std::string s;
    // The size is tested before a sentence is added, so a text could pass 4800 bytes by one
    // sentence and its separator.
    for (int i = 0; i < sentences && s.size() < 4800; ++i) {
        // A quarter of the joins are a blank line with CR LF, a tenth of the rest a bare LF, and
        // the others a space, so both kinds of line break reach the output.
        if (i) s += r.chance(25) ? "\r\n\r\n" : (r.chance(10) ? "\n" : " ");
        s += r.pick(kSentences);
    }
    return s;
}

// Overwrites the whole record. Every draw moves the shared generator on, so adding, removing or
// reordering one changes the rest of this book and all later ones.
void makeBook(Random& r, store::BookRecord& b) {
    b.clear();
    // Four title patterns, equally likely. The first has only 40 times 40 = 1,600 titles, so a
    // large collection holds books with the same title.
    const int shape = r.below(4);
    std::string title;
    if (shape == 0)
        title = std::string("The ") + r.pick(kAdjectives) + " " + r.pick(kNouns);
    else if (shape == 1)
        title = std::string(r.pick(kNouns)) + " of the " + r.pick(kAdjectives) + " " + r.pick(kNouns);
    else if (shape == 2)
        title = std::string(r.pick(kAdjectives)) + " " + r.pick(kNouns) + ", " + r.pick(kAdjectives) + " " +
                r.pick(kNouns);
    else
        title = std::string("A ") + r.pick(kNouns) + " for " + r.pick(kFirst);
    b.title = title;
    b.author = std::string(r.pick(kFirst)) + " " + r.pick(kLast);
    b.category = r.pick(kCategories);
    b.publisher = r.pick(kPublishers);
    b.location = std::string(r.pick(kRooms)) + ", shelf " + std::to_string(1 + r.below(9));
    b.edition = r.pick(kEditions);
    b.condition = r.pick(kConditions);
    b.review = r.pick(kReviews);
    b.rating = std::string(size_t(1 + r.below(5)), '*');
    b.length = std::to_string(80 + r.below(900)) + " pages";
    b.isbn = isbn13(r);
    b.copyDate = std::to_string(1900 + r.below(126));
    if (r.chance(40)) b.printDate = std::to_string(1 + r.below(12)) + ". printing";
    if (r.chance(15)) b.custom1 = "Signed";
    if (r.chance(20)) b.custom2 = "Book " + std::to_string(1 + r.below(7)) + " of a series";
    if (r.chance(20))
        b.graphicFile = "/home/reader/Pictures/covers/" + std::to_string(r.next() % 100000) + ".jpg";
    // Price and purchase date are set together or both left blank; the value below is drawn
    // separately, so a book may have either without the other.
    if (r.chance(70)) {
        (void)b.buyPrice.setCents(50 + r.below(30000));
        b.buyDate = dayText(r, 1985, 2025);
    }
    if (r.chance(60)) (void)b.value.setCents(100 + r.below(50000));
    if (r.chance(8)) {
        b.lentTo = std::string(r.pick(kFirst)) + " " + r.pick(kLast);
        b.dateLent = dayText(r, 2015, 2026);
    }
    // Drawn independently of the loan above, so a few books are both lent and given away.
    if (r.chance(3)) {
        b.givenTo = std::string(r.pick(kFirst)) + " " + r.pick(kLast);
        b.dateGiven = dayText(r, 2000, 2026);
    }
    b.contents = notes(r);
    // notes() may itself return nothing, so fewer than 5 books in 100 really have a cast.
    if (r.chance(5)) b.cast = notes(r);
    // dayText() returns text for the date fields, while the stamp holds a number, hence the
    // conversion.
    b.created.date = std::atoi(dayText(r, 2000, 2025).c_str());
    b.created.time = 1 + r.below(8640000);
    b.changed = b.created;
    // Moves the change 0 to 2,999 days past the creation and keeps its time, so a book is never
    // changed before it was created.
    if (r.chance(30)) b.changed.date = b.created.date + r.below(3000);
    // Comes last, when every field has its final value.
    store::buildKeys(b);
}

// Reports the last error of the record layer, so call it straight after the step that failed. Its
// result of 1 becomes the exit status; wrong arguments give 2.
int fail(const char* what) {
    std::fprintf(stderr, "make_collection: %s: %s (%d) %s\n", what, records::errorText().c_str(),
                 records::errorCode(), records::fileError().c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || std::atoi(argv[1]) < 0) {
        std::fprintf(stderr, "usage: make_collection N out.csv [out.qly]\n");
        return 2;
    }
    const int count = std::atoi(argv[1]);
    const records::FileDecl& decl = store::bookFileDecl();
    store::BookRecord rec;
    exchange::CsvWriter csv(decl);
    std::remove(argv[2]);  // the writer fills only a new file
    if (csv.create(argv[2], argv[2]) != 0) return fail(argv[2]);
    // Bound to the same record as the CSV output, so each book is made once and written to both.
    // Without a third argument the file is never created or opened.
    records::KeyedFile file(decl, std::span<char>(rec.image(), store::kRecordSize));
    if (argc == 4) {
        file.setName(argv[3]);
        if (file.create() != 0 || file.open() != 0) return fail(argv[3]);
    }
    // The header record, stamped at a fixed moment so that every run gives the same file.
    rec.clear();
    rec.created.date = 82000;
    rec.created.time = 4320001;
    rec.changed = rec.created;
    // The seed does not depend on N, so a smaller collection holds the same books as the beginning
    // of a larger one.
    Random random(0x5EED0001);
    // Runs count + 1 times: round 0 writes the header prepared above, and makeBook() replaces it
    // from round 1 on. With N = 0 only the header is written.
    for (int i = 0; i <= count; ++i) {
        if (i > 0) makeBook(random, rec);
        if (csv.append(rec.image()) != 0) return fail(argv[2]);
        if (argc == 4 && file.append() != 0) return fail(argv[3]);
    }
    if (csv.close() != 0) return fail(argv[2]);
    // The keys are built once, after the last record, and the program reports success only when
    // this and both closings have worked.
    if (argc == 4 && (file.buildKeys() != 0 || file.close() != 0)) return fail(argv[3]);
    return 0;
}
