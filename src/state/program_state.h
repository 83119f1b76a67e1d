// The program-wide variables that outlive any one window: the settings and field captions, the file
// names of the collection and of the comma-delimited exchange, the request and response of called
// procedures and the page-selection result. One object, made at start-up and passed to whoever needs
// it. The catalogue window's browsing, editing and find variables live in the catalogue's own state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/fixed_string.h"

namespace quillery::state {

using text::FixedString;

inline constexpr int kCaptionCount = 18;

// The built-in captions DEF1 .. DEF18, in caption order (1 title, 2 category, 3 author, ...).
inline constexpr std::array<std::string_view, kCaptionCount> kDefaultCaptions = {
    "Title",     "Category",  "Author", "Location",     "Edition",   "Review",
    "Length",    "Value",     "ISBN",   "Publish Date", "PrintDate", "Publisher",
    "Condition", "Buy Price", "Rating", "Buy Date",     "Custom1",   "Custom2"};

// GLOBALRESPONSE values.
inline constexpr int32_t kRequestCompleted = 1;
inline constexpr int32_t kRequestCancelled = 2;

struct ProgramState {
    // The collection file the store opens, and the target chosen by Save As.
    // Held at the system's longest path: a path cut to a shorter width would name another file.
    FixedString<4096> collectionPath;
    FixedString<4096> changeFile;

    // Captions in force (FIELD1 .. FIELD18): 9 bytes each, 15 for caption 10.
    FixedString<9> field1, field2, field3, field4, field5, field6, field7, field8, field9;
    FixedString<15> field10;
    FixedString<9> field11, field12, field13, field14, field15, field16, field17, field18;
    // Settings loaded at start-up and written back unchanged with the captions.
    FixedString<20> fieldCurr, fieldDate, fieldFont, fieldFontSize;

    // Built-in defaults (DEF1 .. DEF18, DEFCURR, ...), set by setupInitVariables.
    FixedString<9> def1, def2, def3, def4, def5, def6, def7, def8, def9;
    FixedString<15> def10;
    FixedString<9> def11, def12, def13, def14, def15, def16, def17, def18;
    FixedString<20> defCurr, defDate, defFont, defFontSize;

    // The lists, the letter bar and the sorted reports file as a librarian does (Customize, Filing
    // Order, "Library filing"); false: by the character codes of the keys.
    bool libraryFiling = false;
    // Under library filing, the field of a book whose value names the language of its title (its
    // stored name, upper case: "CUSTOM1"); blank: every title is in the locale's language.
    std::string languageField;

    // Request to, and result of, the last called procedure (kRequestCompleted, kRequestCancelled).
    int32_t globalRequest = 0;
    int32_t globalResponse = 0;

    // Custom report options: 1 = print this field (0 at start, kept between reports).
    uint8_t printTitle = 0, printAuthor = 0, printLocation = 0, printEdition = 0, printCategory = 0,
            printReview = 0, printRating = 0, printIsbn = 0, printCondition = 0, printPublisher = 0,
            printLength = 0, printValue = 0, printCopyDate = 0, printPrintDate = 0, printCustom1 = 0,
            printCustom2 = 0;
    uint8_t printBigReview = 0;  // 1 = print the notes text
    // The captions the custom report can be sorted by, in ascending order (FIELDQUEUE); rebuilt by
    // the catalogue window whenever the captions may have changed.
    std::vector<std::string> fieldQueue;
    FixedString<40> customKey;   // caption of the sort field
    FixedString<100> rangeLow;   // lowest value to print; blank = none
    FixedString<100> rangeHigh;  // highest value to print; blank = none
    // The distinct values of the sort field over the collection, ascending (CUSTOMQUEUE): the
    // choices of both ends of the range; kept until the sort field control rebuilds it.
    std::vector<std::string> customQueue;
    uint8_t cancelPrint = 0;  // 1 = the options window was left with Cancel

    // Page selection: 1 when the user confirmed printing, and the page range chosen.
    uint8_t printOk = 0;
    int32_t printPropFrom = 0;
    int32_t printPropTo = 0;

    // File names of the comma-delimited exchange.
    FixedString<260> conversionCollectionPath, csvFile, sourceName, sourceNameBack, targetName;

    // The window's title bar text, quote marks included.
    FixedString<40> titleString{"'Quillery - Vellum'"};

    // Addresses the Help menu opens; blank when the installation names none.
    std::string homePage;
    std::string makerPage;

    // Caption n (1 .. 18) without trailing blanks; empty for any other n.
    std::string_view field(int n) const;
    // Sets caption n, cut to its width (at a character boundary) and blank-padded; ignores any other n.
    void setField(int n, std::string_view caption);
    // Default caption n (1 .. 18) without trailing blanks; empty for any other n.
    std::string_view def(int n) const;
    // Sets default caption n as setField does.
    void setDef(int n, std::string_view caption);
    // The width of caption n: 15 for caption 10, else 9.
    static constexpr size_t fieldWidth(int n) { return n == 10 ? 15 : 9; }
};

}  // namespace quillery::state
