// How the texts made of words and values are worded: in English as the program writes them
// (quillery-cli, and the window without a translation), or in the user's language (the window).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillery::dialogs {

class Wording {
  public:
    virtual ~Wording() = default;
    // `form` with `values` put in where it has %1, %2, ... (fillForm), the values as they are.
    virtual std::string say(const char* form, const std::vector<std::string>& values) const;
    // The same for a form that tells a count: `count` goes where it has %n, and in English `one` is
    // the form for a count of 1, `many` the form for every other count.
    virtual std::string count(const char* one, const char* many, int64_t count,
                              const std::vector<std::string>& values) const;
    // A number as the language writes it: "5,936" in English.
    virtual std::string number(int64_t n) const;
    // The system's text for the error number `err` (an errno): the C library's own, in English
    // here ("No such file or directory").
    virtual std::string systemError(int err) const;

    // A step that failed: `form`, the step in the program's words ("Cannot read %1"), with `values`
    // put in, then for an errno `err` (0: none) ": " and the system's reason. A bare "%1" is a value
    // alone, no words to translate.
    std::string failure(const std::string& form, const std::vector<std::string>& values, int err) const;
};

// The texts as they are written.
const Wording& english();

}  // namespace quillery::dialogs
