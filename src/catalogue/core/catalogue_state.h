// The catalogue's program-wide state: the browsing and editing variables, the record buffers and
// the in-memory lists. One instance lives as long as the program; Catalogue works on it and the
// window shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/core/controls.h"
#include "catalogue/core/entry_list.h"
#include "catalogue/core/name_list.h"
#include "catalogue/core/undo_entry.h"
#include "store/book_record.h"

namespace quillery::catalogue {

inline constexpr const char* kAllCaption = "ALL";
// The program title at the head of the window title, 40 characters with its trailing blanks.
inline constexpr const char* kTitleString = "'Quillery - Vellum'                      ";

struct CatalogueState {
    std::string collectionPath;             // CINELOGFILE: path of the current collection
    std::string currentText = kAllCaption;  // CURRENTTEXT: "ALL", the category, or the results caption
    std::string currentSortKey;             // CURRENTSORTKEY: key of the shown book in the current order
    std::string newSortKey;                 // NEWSORTKEY: key of the picked entry while a pick runs
    int32_t currentPointer = 0;             // CURRENTPOINTER: record of the shown book; 0 = none
    uint8_t currentKeyType = 0;             // CURRENTKEYTYPE
    int currentTab = kAllTab;               // CURRENTTAB: control number of the current tab
    bool sortByAuthor = false;              // LISTBYSTARS: lists in author order
    int32_t letter = 0;                     // LETTER: 1 for A ... 26 for Z; other values light no button
    int32_t totalEntries = 0;               // TOTALENTRIES: shown after "Total Books:"
    int32_t pendingAdd = 0;                 // PENDINGADD: record of the book being added; 0 = none
    bool recordChanged = false;             // RECORDCHANGED: the user entered a field of the shown book
    int pendingFind = 0;                    // PENDINGFIND: the results tab's number while it exists
    std::string findString;                 // FINDSTRING: the last text searched for
    bool ignoreCase = false;                // IGNORECASE
    bool ignoreAccents = false;             // the Find window's "Ignore Accents"
    int32_t iHeight = 0;                    // IHEIGHT, IWIDTH: the picture box, in layout units
    int32_t iWidth = 0;

    store::BookRecord book;           // MOV: the record buffer; the edit fields edit it directly
    store::BookRecord currentRecord;  // CURRENTRECORD: the shown book as it was read
    store::BookRecord change;         // CHANGE: scratch image, never written

    EntryList allQueue{KeyField::Title};  // ALLQUEUE: every listed book
    EntryList tabQueue{KeyField::Title};  // TABQUEUE: the books of the current category or the results
    EntryList* actQueue = &allQueue;      // the active list: what the list box shows
    NameList categoryQueue;               // CATEGORYQUEUE
    NameList authorQueue;                 // AUTHORQUEUE
    std::vector<UndoEntry> undoQueue;     // UNDOQUEUE: most recent last
};

}  // namespace quillery::catalogue
