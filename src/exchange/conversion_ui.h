// What a conversion between a collection and a comma-delimited file needs from whoever runs it: the
// window (progress window and message boxes) or quillery-cli (standard error). Also the texts both
// show, so that they say the same.
#pragma once

#include <cstdint>
#include <string>

namespace quillery::exchange {

// How a conversion ended.
struct [[nodiscard]] ConversionResult {
    enum class Outcome { Done, Cancelled, Failed };
    Outcome outcome = Outcome::Done;
    int code = 0;       // the error code that stopped a failed conversion
    int64_t count = 0;  // records written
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
};

// "Error: " and the description of the current program-wide error: the error text of its code, or
// for code 90 the store's own message when it has one ("Error: Line 17: the number ...").
std::string errorMessage();

// The message when a conversion would write over the very file it reads.
inline constexpr const char* kSameFileMessage = "Error: The file to write is the file being converted";

// The question asked before an existing file is replaced.
std::string replaceQuestion(const std::string& path);

}  // namespace quillery::exchange
