// The texts shared by the window and quillery-cli when a conversion reports.
#include "exchange/conversion_ui.h"

#include "platform/dialogs/dialog_service.h"
#include "platform/records/error.h"

namespace quillery::exchange {

std::string errorMessage(const std::string& file) {
    const records::Status& status = records::lastError();
    if (status == records::kFileSystemError && !status.message().empty()) {
        const std::string& own = status.message();
        if (own.find(file) != std::string::npos) return "Error: " + own;
        return "Error: " + file + ": " + own;
    }
    return "Error: " + std::string(status.text()) + ": " + file;
}

std::string sameFileMessage(const std::string& file) {
    return "Error: The file to write is the file being converted: " + file;
}

std::string collectionOpenMessage(const std::string& file) {
    switch (records::errorCode()) {
        case records::kAccessDenied:
            return "Error: Access Denied: " + file + " is open in another program that may change it";
        case records::kIsLocked:
            return "Error: File Is Already Locked: another program is writing " + file;
        case records::kInvalidLayout:
            return "Error: Invalid Record Declaration: " + file + " is not a Quillery collection";
        case records::kRebuildKey:
            return "Error: Key File Must Be Rebuilt: the keys of " + file +
                   " are damaged; open it in the catalogue window to rebuild them";
        default:
            return errorMessage(file);
    }
}

std::string replacementMessage(const records::FileReplacement& replacement) {
    const std::string& target = replacement.target();
    if (records::errorCode() != records::kAccessDenied) return errorMessage(target);
    if (replacement.appearedMeanwhile())
        return "Error: Access Denied: " + target + " was made or changed by another program while this " +
               "conversion ran, and is left as that program wrote it";
    if (replacement.heldHere())
        return "Error: Access Denied: " + target + " is the collection open in the catalogue window; " +
               "open another collection there before replacing this one";
    return "Error: Access Denied: " + target + " is open in another program, or another conversion is " +
           "writing it";
}

std::string untouchedNote(const records::FileReplacement& replacement) {
    if (replacement.targetExisted()) return replacement.target() + " is left as it was.";
    return replacement.target() + " was not made.";
}

std::string convertedNote(const std::string& source, int64_t lines) {
    return source + ": " + std::to_string(lines) + (lines == 1 ? " line holds" : " lines hold") +
           " characters that are not UTF-8; they were read as Windows-1252.";
}

std::string headerBookNote(const std::string& title) {
    return "Line 1 is read as the collection's header record, so \"" + title +
           "\" on it is not a book of the new collection; add an empty first line to import it.";
}

namespace {

// " (line 4)", " (lines 4, 9, 12)", with an ellipsis when there are more than are listed.
std::string lineList(const NotedLines& noted) {
    std::string s = noted.lines.size() == 1 ? " (line " : " (lines ";
    for (size_t i = 0; i < noted.lines.size(); ++i) s += (i ? ", " : "") + std::to_string(noted.lines[i]);
    if (noted.lines.size() >= NotedLines::kListed) s += ", …";
    return s + ")";
}

}  // namespace

std::string passedOverNote(const NotedLines& notNumbers, const NotedLines& longRecords) {
    std::string note;
    if (notNumbers.count > 0) {
        const bool one = notNumbers.count == 1;
        note = std::to_string(notNumbers.count) +
               (one ? " value in a number column was not a number"
                    : " values in number columns were not numbers") +
               " and read as 0" + lineList(notNumbers);
    }
    if (longRecords.count > 0) {
        const bool one = longRecords.count == 1;
        note += std::string(note.empty() ? "" : "; ") + std::to_string(longRecords.count) +
                (one ? " line has" : " lines have") +
                " more than 35 values, and those after the 35th were not read" + lineList(longRecords);
    }
    return note.empty() ? note : note + ".";
}

std::string replaceQuestion(const std::string& path) { return dialogs::fillForm(kReplaceQuestion, {path}); }

}  // namespace quillery::exchange
