// The texts shared by the window and quillery-cli when a conversion reports.
#include "exchange/conversion_ui.h"

#include "platform/dialogs/dialog_service.h"
#include "platform/records/error.h"
#include "store/warnings.h"

namespace quillery::exchange {

// Turns the outcome of a conversion into sentences for the user, worded through the Wording passed
// in. The error texts for opening and replacing a file are not handed a status: they read the last
// error noted by the records layer, so they must be called before another file operation replaces
// it. They give the codes they know a text of their own and leave the rest to errorMessage. The
// notes depend only on their arguments, and the caller decides whether there is something to
// report.
std::string errorMessage(const std::string& file, const Wording& words) {
    const records::Status& status = records::lastError();
    if (status == records::kFileSystemError && !status.message().empty()) {
        const std::string own = store::storeMessage(status, words);
        // The store's message may already name the file; the path is put in front only when it
        // does not, so that it is not shown twice.
        if (status.message().find(file) != std::string::npos) return words.say("Error: %1", {own});
        return words.say("Error: %1: %2", {file, own});
    }
    // The status text is itself used as the form to be worded. The temporary string gives it a
    // terminating zero and lives until say() has returned.
    return words.say("Error: %1: %2", {words.say(std::string(status.text()).c_str(), {}), file});
}

std::string sameFileMessage(const std::string& file, const Wording& words) {
    return words.say("Error: The file to write is the file being converted: %1", {file});
}

std::string collectionOpenMessage(const std::string& file, const Wording& words) {
    // Only codes with a cause particular to opening a collection are listed; for the others
    // errorMessage reads the same last error again.
    switch (records::errorCode()) {
        case records::kAccessDenied:
            return words.say("Error: Access Denied: %1 is open in another program that may change it",
                             {file});
        case records::kIsLocked:
            return words.say("Error: File Is Already Locked: another program is writing %1", {file});
        case records::kInvalidLayout:
            return words.say("Error: Invalid Record Declaration: %1 is not a Quillery collection", {file});
        case records::kRebuildKey:
            return words.say(
                "Error: Key File Must Be Rebuilt: the keys of %1 are damaged; open it in the "
                "catalogue window to rebuild them",
                {file});
        default:
            return errorMessage(file, words);
    }
}

std::string replacementMessage(const records::FileReplacement& replacement, const Wording& words) {
    const std::string& target = replacement.target();
    // Access Denied can have several causes, which the replacement object tells apart below; a
    // different code already says enough with the target's name.
    if (records::errorCode() != records::kAccessDenied) return errorMessage(target, words);
    // The order decides when more than one cause applies: a target that appeared during the run is
    // reported as such even if it is also held here. The last text is for what neither test
    // explains.
    if (replacement.appearedMeanwhile())
        return words.say(
            "Error: Access Denied: %1 was made or changed by another program while this "
            "conversion ran, and is left as that program wrote it",
            {target});
    if (replacement.heldHere())
        return words.say(
            "Error: Access Denied: %1 is the collection open in the catalogue window; open "
            "another collection there before replacing this one",
            {target});
    return words.say(
        "Error: Access Denied: %1 is open in another program, or another conversion is writing it", {target});
}

std::string untouchedNote(const records::FileReplacement& replacement, const Wording& words) {
    // A target that did not exist before has nothing to be left as it was, so the user is told
    // that no file was made.
    if (replacement.targetExisted()) return words.say("%1 is left as it was.", {replacement.target()});
    return words.say("%1 was not made.", {replacement.target()});
}

std::string stoppedNote(const records::FileReplacement& replacement, const Wording& words) {
    if (replacement.targetExisted())
        return words.say("Stopped: %1 is left as it was.", {replacement.target()});
    return words.say("Stopped: %1 was not made.", {replacement.target()});
}

std::string convertedNote(const std::string& source, int64_t lines, const Wording& words) {
    // The number of lines selects the singular or plural form and fills %n. Zero is not filtered
    // out here, so the caller has to leave the note out when no line was converted.
    return words.count("%1: %n line holds characters that are not UTF-8; they were read as Windows-1252.",
                       "%1: %n lines hold characters that are not UTF-8; they were read as Windows-1252.",
                       lines, {source});
}

std::string headerBookNote(const std::string& title, const Wording& words) {
    return words.say(
        "Line 1 is read as the collection's header record, so \"%1\" on it is not a book of "
        "the new collection; add an empty first line to import it.",
        {title});
}

namespace {

// " (line 4)", " (lines 4, 9, 12)", with an ellipsis when there are more than are listed.
std::string lineList(const NotedLines& noted, const Wording& words) {
    std::string list;
    // The separator goes before every number but the first: 4, 9 and 12 give "4, 9, 12".
    for (size_t i = 0; i < noted.lines.size(); ++i) list += (i ? ", " : "") + std::to_string(noted.lines[i]);
    if (noted.lines.size() >= NotedLines::kListed) list += ", …";
    // Singular or plural goes by the number of lines listed, not by the count of the note. The
    // leading blank lets callers put %1 directly after the last word.
    return words.count(" (line %1)", " (lines %1)", int64_t(noted.lines.size()), {list});
}

}  // namespace

std::string passedOverNote(const NotedLines& notNumbers, const NotedLines& longRecords,
                           const Wording& words) {
    std::string note;
    if (notNumbers.count > 0)
        note = words.count("%n value in a number column was not a number and read as 0%1",
                           "%n values in number columns were not numbers and read as 0%1", notNumbers.count,
                           {lineList(notNumbers, words)});
    // The semicolon is added only when the first part is there, so a note on long lines alone
    // starts with its number.
    if (longRecords.count > 0)
        note += std::string(note.empty() ? "" : "; ") +
                words.count("%n line has more than 35 values, and those after the 35th were not read%1",
                            "%n lines have more than 35 values, and those after the 35th were not read%1",
                            longRecords.count, {lineList(longRecords, words)});
    // With both counts zero the result stays empty, without a lone full stop, so the caller can
    // test it for nothing to say.
    return note.empty() ? note : note + ".";
}

// Takes no Wording, unlike the other texts: the form is filled with the path as it stands.
std::string replaceQuestion(const std::string& path) { return dialogs::fillForm(kReplaceQuestion, {path}); }

}  // namespace quillery::exchange
