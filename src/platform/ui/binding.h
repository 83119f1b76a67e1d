// How a control shows and edits a variable: a Binding reads and writes the variable as its stored
// text, and a FieldPicture turns that stored text into what is shown and back.
#pragma once

#include <charconv>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/fixed_string.h"

namespace quillery::ui {

// The variable behind a control, seen as text: a fixed-width field, a std::string or a number.
// Both functions are called on the event loop's thread; the variable must outlive the window.
struct Binding {
    std::function<std::string()> get;
    std::function<void(std::string_view)> set;
    explicit operator bool() const { return get && set; }
};

// A display picture ("s100", "N$9.2B", "d1", "n3"): format() gives the text shown for a stored
// value; parse() gives the stored value for a text the user typed, or nullopt when the text is not
// acceptable (the window then beeps, keeps the focus in the field and leaves the variable alone).
class FieldPicture {
  public:
    virtual ~FieldPicture() = default;
    virtual std::string format(std::string_view stored) const = 0;
    virtual std::optional<std::string> parse(std::string_view shown) const = 0;
    // As parse, knowing the variable's stored value: a picture may keep `stored` when `shown` is
    // still what format(stored) gives (free text in a date field survives being left unchanged).
    virtual std::optional<std::string> parseEdited(std::string_view shown, std::string_view stored) const {
        (void)stored;
        return parse(shown);
    }
    // What the field takes, for the words said when it refuses a text ("an amount such as 8.50");
    // empty for a picture that takes any text.
    virtual std::string holds() const { return {}; }
};

// The picture for a picture text of a declaration: "sN" (text cut to N bytes at a character
// boundary; an entry takes at most N characters, on one line: a line break or another control
// character is refused), "nN" (whole numbers), and the text library's "d1"
// and number pictures ("N$9.2B", "N3"; shown without their left padding, a field aligns itself);
// any other text, and an empty one, gives a picture that passes text through unchanged. Never null.
std::shared_ptr<const FieldPicture> makePicture(std::string_view pictureText);

// Binds a fixed-width field: reads it without its trailing blanks, writes it cut and blank-padded.
template <size_t N>
Binding bind(text::FixedString<N>& field) {
    return {[&field] { return std::string(text::rtrim(std::string_view(field.data(), N))); },
            [&field](std::string_view v) { text::assignFixed(field.data(), N, v); }};
}

inline Binding bind(std::string& s) {
    return {[&s] { return s; }, [&s](std::string_view v) { s.assign(v); }};
}

// Binds a whole number (LONG, SHORT, BYTE, ...); a text that is not a number stores 0, one out of
// the type's range is clamped.
template <std::integral T>
Binding bind(T& n) {
    return {[&n] { return std::to_string(n); },
            [&n](std::string_view v) {
                long long x = 0;
                while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
                std::from_chars(v.data(), v.data() + v.size(), x);
                if (x < static_cast<long long>(std::numeric_limits<T>::min()))
                    x = std::numeric_limits<T>::min();
                if (x > static_cast<long long>(std::numeric_limits<T>::max()))
                    x = std::numeric_limits<T>::max();
                n = static_cast<T>(x);
            }};
}

}  // namespace quillery::ui
