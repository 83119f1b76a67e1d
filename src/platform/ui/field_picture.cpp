// The display pictures the window layer knows by itself: "sN" texts and "nN" whole numbers.
#include <cctype>
#include <charconv>

#include "platform/text/fixed_string.h"
#include "platform/text/picture.h"
#include "platform/text/utf8.h"
#include "platform/ui/binding.h"

namespace quillery::ui {

namespace {

class PassPicture : public FieldPicture {
  public:
    std::string format(std::string_view stored) const override { return std::string(stored); }
    std::optional<std::string> parse(std::string_view shown) const override { return std::string(shown); }
};

// sN: the text, cut to N characters; shown without trailing blanks.
class StringPicture : public FieldPicture {
  public:
    explicit StringPicture(size_t width) : m_width(width) {}
    std::string format(std::string_view stored) const override {
        return std::string(text::rtrim(text::firstChars(stored, m_width)));
    }
    std::optional<std::string> parse(std::string_view shown) const override {
        // A pasted line break or tab would show as a blank and travel into files that are read by
        // lines (the settings, the CSV exchange file).
        for (unsigned char ch : shown)
            if (ch < 0x20 || ch == 0x7F) return std::nullopt;
        return std::string(text::firstChars(shown, m_width));
    }
    std::string holds() const override { return "one line of text"; }

  private:
    size_t m_width;
};

// nN: a whole number right-aligned in N positions; typing accepts an optional sign and digits
// (blanks around them allowed, an empty text is 0).
class NumberPicture : public FieldPicture {
  public:
    explicit NumberPicture(size_t width) : m_width(width) {}
    std::string format(std::string_view stored) const override {
        long long v = 0;
        std::from_chars(stored.data(), stored.data() + stored.size(), v);
        std::string s = std::to_string(v);
        if (s.size() < m_width) s.insert(0, m_width - s.size(), ' ');
        return s;
    }
    std::optional<std::string> parse(std::string_view shown) const override {
        while (!shown.empty() && shown.front() == ' ') shown.remove_prefix(1);
        while (!shown.empty() && shown.back() == ' ') shown.remove_suffix(1);
        if (shown.empty()) return std::string("0");
        long long v = 0;
        auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), v);
        if (ec != std::errc() || end != shown.data() + shown.size()) return std::nullopt;
        return std::to_string(v);
    }
    std::string holds() const override { return "a whole number such as 12"; }

  private:
    size_t m_width;
};

// d1 and the number pictures of the text library.
class LibraryPicture : public FieldPicture {
  public:
    explicit LibraryPicture(text::Picture p) : m_picture(p) {}
    std::string format(std::string_view stored) const override {
        std::string s = m_picture.format(stored);
        size_t b = s.find_first_not_of(' ');
        return b == std::string::npos ? std::string() : s.substr(b);
    }
    std::optional<std::string> parse(std::string_view shown) const override {
        auto parsed = m_picture.parse(shown);
        if (!parsed.ok()) return std::nullopt;
        return parsed.value().text();
    }
    std::optional<std::string> parseEdited(std::string_view shown, std::string_view stored) const override {
        auto parsed = m_picture.parseEdited(shown, text::PictureValue(std::string(stored)));
        if (!parsed.ok()) return std::nullopt;
        return parsed.value().text();
    }
    std::string holds() const override { return m_picture.holds(); }

  private:
    text::Picture m_picture;
};

std::optional<size_t> widthAfter(std::string_view p) {
    if (p.empty()) return std::nullopt;
    size_t w = 0;
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), w);
    if (ec != std::errc() || end != p.data() + p.size() || w == 0) return std::nullopt;
    return w;
}

}  // namespace

std::shared_ptr<const FieldPicture> makePicture(std::string_view p) {
    if (p.size() > 1 && (p[0] == 's' || p[0] == 'S'))
        if (auto w = widthAfter(p.substr(1))) return std::make_shared<StringPicture>(*w);
    if (p.size() > 1 && p[0] == 'n')
        if (auto w = widthAfter(p.substr(1))) return std::make_shared<NumberPicture>(*w);
    if (auto lib = text::Picture::fromText(p); lib && lib->kind() != text::Picture::Kind::Text)
        return std::make_shared<LibraryPicture>(*lib);
    static const auto pass = std::make_shared<PassPicture>();
    return pass;
}

}  // namespace quillery::ui
