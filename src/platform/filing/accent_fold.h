// Folding accents away, for a search that ignores them: a letter with accents becomes its plain
// letter or letters ("É" gives "E", "ñ" "n", "ø" "o", "œ" "oe", "ß" "ss"), a combining accent goes,
// and everything else stays as it is, bytes that are not UTF-8 (the numbers of a record image)
// included. Letter case is kept, so that the search's own upper case can follow.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillery::filing {

class AccentFold {
  public:
    // The fold, made once from ICU's decompositions; every call may run on several threads at once.
    static const AccentFold& instance();

    // `text` folded, into `out` (replaced). With `from`, for each byte of `out` the byte position
    // in `text` of the character it came from, and then one more entry: the size of `text`. A text
    // of ASCII alone is copied as it is.
    void fold(std::string_view text, std::string& out, std::vector<size_t>* from = nullptr) const;

  private:
    AccentFold();
    std::unordered_map<char32_t, std::string> m_folded;  // the characters that change, and how
};

}  // namespace quillery::filing
