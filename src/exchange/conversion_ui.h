// What a conversion between a collection and a comma-delimited file needs from whoever runs it: the
// window (progress window and message boxes) or quillery-cli (standard error). Also the texts both
// show, so that they say the same.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/csv_reader.h"
#include "platform/dialogs/wording.h"
#include "platform/records/file_replacement.h"

namespace quillery::exchange {

// How the texts of a conversion are worded: in English (quillery-cli) or in the user's language.
using dialogs::english;
using dialogs::Wording;

// How a conversion ended.
struct [[nodiscard]] ConversionResult {
    enum class Outcome { Done, Cancelled, Failed };
    Outcome outcome = Outcome::Done;
    records::Status status;  // what stopped a failed conversion
    int64_t count = 0;       // records written
};

class ConversionUi {
  public:
    virtual ~ConversionUi() = default;

    // `path` exists already. True lets the conversion replace it; anything else keeps it (No is the
    // answer a user gets without choosing).
    virtual bool confirmReplace(const std::string& path) = 0;
    // Both files are open and the records are about to be copied.
    virtual void started() {}
    // `count` records have been written so far: 1 after the first one.
    virtual void progress(int64_t count) = 0;
    // A text for the user: an error ("Error: File Not Found") or what a stopped conversion left.
    virtual void message(const std::string& text) = 0;
    // The copying is over, however it ended. Called only after started().
    virtual void finished() {}
    // How the texts given to message() are worded.
    virtual const Wording& wording() const { return english(); }
};

// "Error: ", the description of the thread's last error (records/error.h) and the file it concerns: the
// error text of its code and `file` ("Error: File Not Found: /data/books.csv"), or for code 90 the
// store's own message, which names `file` if it does not already ("Error: /data/books.csv: Line 17:
// the number ...").
std::string errorMessage(const std::string& file, const Wording& words = english());

// The message when `replacement` could not claim its target or put the new file in its place: the
// reason in words ("Error: Access Denied: /data/lib.QLY is open in another program ..."), or
// errorMessage() of the target.
std::string replacementMessage(const records::FileReplacement& replacement, const Wording& words = english());

// The note after a conversion that ended without replacing its target: the target is as it was, or
// was never made.
std::string untouchedNote(const records::FileReplacement& replacement, const Wording& words = english());
// The note after a conversion stopped by the user: what it left.
std::string stoppedNote(const records::FileReplacement& replacement, const Wording& words = english());

// The message when a conversion would write over the very file it reads.
std::string sameFileMessage(const std::string& file, const Wording& words = english());

// The message when the collection `file` cannot be opened for export: errorMessage(), with the
// reason in words where the code alone does not tell it (another program holds the collection, it
// is not a collection at all, its keys are damaged).
std::string collectionOpenMessage(const std::string& file, const Wording& words = english());

// The note after an import that read bytes of `source` that are not UTF-8 as Windows-1252, in
// `lines` lines.
std::string convertedNote(const std::string& source, int64_t lines, const Wording& words = english());

// The note after an import whose first line, read as the collection's header record, holds what
// looks like a book with the title `title`.
std::string headerBookNote(const std::string& title, const Wording& words = english());

// The note after an import that read values of number columns that were not numbers as 0, or
// passed over the values after the last column of records: how many, and on which lines. Empty
// when there were none.
std::string passedOverNote(const NotedLines& notNumbers, const NotedLines& longRecords,
                           const Wording& words = english());

// The question asked before an existing file is replaced, as a form: %1 is the file.
inline constexpr const char* kReplaceQuestion = "%1 already exists.|Do you want to replace it?";
std::string replaceQuestion(const std::string& path);

}  // namespace quillery::exchange
