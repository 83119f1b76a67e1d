// A forward-only reader of an XML document, token by token, that keeps the toolkit's reader out of
// the callers' headers. Names are local names (without a namespace prefix); texts are UTF-8 with
// entities undone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillery::markup {

class XmlStream {
  public:
    enum class Token { StartElement, EndElement, Text, End };

    // `text` must outlive the stream.
    explicit XmlStream(std::string_view text);
    ~XmlStream();
    XmlStream(const XmlStream&) = delete;
    XmlStream& operator=(const XmlStream&) = delete;

    // The next token; End at the end of the document, and from the first malformed byte on (then
    // failed() is true).
    Token next();
    // At a start tag: the next child element's start (true), or the end of the element (false).
    bool nextChild();
    // At a start tag: the element's text, its descendants' included, up to its end tag.
    std::string elementText();
    // At a start tag: passes over the element to its end tag.
    void skipElement();

    // The element's local name at a start or end tag.
    std::string name() const;
    // The value of attribute `name` at a start tag; "" when there is none.
    std::string attribute(std::string_view name) const;
    // Every attribute at a start tag, in the order written.
    std::vector<std::pair<std::string, std::string>> attributes() const;
    // The characters at a Text token.
    std::string text() const;

    bool failed() const;
    // What is wrong, and on which line, once failed(): "line 3: " and problem().
    std::string error() const;
    // What is wrong, in the toolkit's words (in the user's language when a translation of the
    // toolkit is loaded), once failed().
    std::string problem() const;
    int64_t line() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The local name of the root element of `text`, or "" when it does not start as XML. Reads no
// further than the root's start tag.
std::string xmlRootName(std::string_view text);

// The bytes of base64 `text` (blanks and line breaks in it ignored).
std::string decodeBase64(std::string_view text);

}  // namespace quillery::markup
