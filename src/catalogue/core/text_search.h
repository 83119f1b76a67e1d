// Looking for a piece of text in a book: in the whole record image (which books a search finds)
// and in one field (where the window highlights it). Ignoring case upper-cases both sides with the
// text library's length-keeping upper case, so a position in the upper-cased text is the same
// position in the original.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/stored_record.h"

namespace quillery::catalogue {

class TextSearch {
  public:
    // `text` without its trailing blanks is what is looked for; leading blanks take part.
    // With `ignoreCase` both it and the searched text are upper-cased first; with `ignoreAccents`
    // both lose their accents first (filing::AccentFold: "Émile" is searched as "Emile", "œ" as
    // "oe"), and the search reads every record's image whole.
    TextSearch(std::string_view text, bool ignoreCase, bool ignoreAccents = false);

    // True when the search text is empty (nothing to look for, nothing found).
    bool empty() const { return m_needle.empty(); }
    // The text looked for, upper-cased when the case is ignored.
    const std::string& needle() const { return m_needle; }
    bool ignoreCase() const { return m_ignoreCase; }
    bool ignoreAccents() const { return m_ignoreAccents; }
    // Length of the text looked for, in characters (code points).
    int length() const { return m_length; }

    // True when the text occurs anywhere in `haystack` (a declared record image, see
    // records::declaredImage, or a field).
    bool occursIn(std::string_view haystack) const;
    // True when the text occurs anywhere in the whole image of `record`, as occursIn() on the
    // image would say. A record whose image holds none of the bytes an occurrence needs (the rarest
    // character of the text, in every case it may have) is passed over at once; else the image with
    // its padding squeezed (StoredRecord::squeezedImage) is made, in `image` (a buffer kept from
    // record to record), and, when the case is ignored, upper-cased only around those bytes. Safe
    // to call from several threads at once, each with an `image` of its own.
    bool occursInRecord(const records::StoredRecord& record, std::string& image) const;
    // Bytes at least one of which is in the image of every record the search finds, none of them a
    // blank: a reading may pass over the records whose image holds none of them
    // (records::KeyedFile::readStored()). Empty when the search knows of no such bytes.
    std::string_view recordBytes() const {
        return m_anchor.find(' ') == std::string::npos ? std::string_view(m_anchor) : std::string_view();
    }
    // Character position (code points from 0) of its first occurrence in `field`, or nullopt.
    std::optional<int> positionIn(std::string_view field) const;
    // Its first occurrence in `field` as the characters of `field` it takes (from 0): with accents
    // ignored, the text of the field that folds to the match ("Émile" for "emile"), else length().
    struct Match {
        int start, length;
    };
    std::optional<Match> matchIn(std::string_view field) const;

  private:
    // Byte offset of the first occurrence in `haystack`, or npos.
    size_t search(std::string_view haystack) const;
    void chooseAnchor();
    // `text` without its accents and, with the case ignored, upper-cased, into `out`; `from` as
    // for filing::AccentFold::fold.
    void foldAccents(std::string_view text, std::string& out, std::vector<size_t>* from = nullptr) const;
    // True when the `size` bytes at `data`, folded, hold the (folded) needle: found through the
    // anchor when there is one, else by folding them in place.
    bool foldedOccursIn(char* data, size_t size) const;
    // True when the folded needle lies at byte `start` of `image` folded; `window` is scratch.
    bool foldedMatchAt(std::string_view image, size_t start, std::string& window) const;

    std::string m_needle;
    bool m_ignoreCase;
    bool m_ignoreAccents;
    size_t m_keep;  // blanks of padding a squeezed image keeps: one more than the needle's longest run
    int m_length;
    // Bytes at least one of which is in the image of every record that matches (empty: no test),
    // and where in the needle the one it stands for lies.
    std::string m_anchor;
    size_t m_anchorAt = 0;
    mutable std::string m_scratch;  // the upper-cased haystack, reused from call to call
};

}  // namespace quillery::catalogue
