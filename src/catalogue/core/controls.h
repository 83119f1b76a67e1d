// Control numbers of the catalogue window that its logic names: the tab strip and its tabs, the
// list box, the letter bar, the sort check box and the book's edit fields.
#pragma once

namespace quillery::catalogue {

inline constexpr int kSheet = 46;             // ?SHEET, the tab strip
inline constexpr int kAllTab = 47;            // ?ALL, the tab of every book
inline constexpr int kFirstCategoryTab = 48;  // the first category's tab; category i (from 0) is 48 + i
// The results tab of a search. Its number is fixed and above every category tab, so a category
// created while it exists never takes its number and it always stays the last tab of the strip.
inline constexpr int kResultsTab = 546;
inline constexpr int kMaxCategoryTabs = kResultsTab - kFirstCategoryTab;  // 498 tabs, 48 to 545
inline constexpr int kLetter = 547;    // ?LETTER, the option group A to Z (548 to 573)
inline constexpr int kBookList = 593;  // ?FILMLIST
inline constexpr int kSortByAuthor = 595;

// The book's edit fields, in window order; ?MOV:TITLE is 599, each next field two numbers on.
inline constexpr int kFieldTitle = 599;
inline constexpr int kFieldCategory = 601;
inline constexpr int kFieldAuthor = 603;
inline constexpr int kFieldReview = 605;
inline constexpr int kFieldLocation = 607;
inline constexpr int kFieldLength = 609;
inline constexpr int kFieldEdition = 611;
inline constexpr int kFieldValue = 613;
inline constexpr int kFieldIsbn = 615;
inline constexpr int kFieldCopyDate = 617;
inline constexpr int kFieldPrintDate = 619;
inline constexpr int kFieldCustom1 = 621;
inline constexpr int kFieldPublisher = 623;
inline constexpr int kFieldCustom2 = 625;
inline constexpr int kFieldCondition = 627;
inline constexpr int kFieldBuyPrice = 629;
inline constexpr int kFieldRating = 631;
inline constexpr int kFieldBuyDate = 633;

// The book commands whose enabled state the logic sets: toolbar buttons and Book menu items.
enum class Command {
    New,            // ?NEW
    Duplicate,      // ?DUPLICATE
    Save,           // ?SAVE
    Undo,           // ?UNDO
    BookNew,        // ?FILMNEW
    BookDuplicate,  // ?FILMDUPLICATE
    BookSave,       // ?FILMSAVE
    BookUndo,       // ?FILMUNDO
};

}  // namespace quillery::catalogue
