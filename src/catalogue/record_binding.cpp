// Edit-field bindings over the record buffer.
#include "catalogue/record_binding.h"

#include "platform/text/decimal.h"
#include "platform/text/picture.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

namespace {

// Connects edit fields to stored values through a getter and a setter, with a picture that formats
// the value and reads back what was typed. bindField() takes the picture's text from the window's
// declaration and fieldPicture() chooses between the ui library's picture and LibraryPicture. The
// binding's getter goes to the picture as well, so that parse() can take the stored text into
// account.
class LibraryPicture : public ui::FieldPicture {
  public:
    LibraryPicture(text::Picture picture, std::function<std::string()> stored)
        : m_picture(picture), m_stored(std::move(stored)) {}

    std::string format(std::string_view stored) const override {
        // Shown without the picture's padding: an entry field aligns its own text.
        std::string s = m_picture.format(stored);
        // "   12.50" becomes "12.50"; a text of blanks alone becomes empty.
        size_t b = s.find_first_not_of(' ');
        return b == std::string::npos ? std::string() : s.substr(b);
    }

    std::optional<std::string> parse(std::string_view shown) const override {
        // Read at each parse, not at construction, so the typed text is judged against what the
        // variable holds now.
        text::PictureValue storedValue(m_stored ? m_stored() : std::string());
        auto parsed = m_picture.parseEdited(shown, storedValue);
        if (!parsed.ok()) return std::nullopt;
        return parsed.value().text();
    }

    std::string holds() const override { return m_picture.holds(); }

  private:
    text::Picture m_picture;
    std::function<std::string()> m_stored;
};

}  // namespace

ui::Binding bindDecimal(text::PackedDecimal& field) {
    // Both functions keep a reference to `field`, which must therefore outlive the binding.
    return {[&field] { return text::Decimal::fromPacked(field).toString(); },
            [&field](std::string_view v) {
                auto d = text::Decimal::parse(v);
                if (d.ok()) field = d.value().packed();
            }};
}

std::shared_ptr<const ui::FieldPicture> fieldPicture(std::string_view pictureText,
                                                     std::function<std::string()> stored) {
    auto p = text::Picture::fromText(pictureText);
    if (!p || p->kind() == text::Picture::Kind::Text) return ui::makePicture(pictureText);
    return std::make_shared<LibraryPicture>(*p, std::move(stored));
}

void bindField(ui::Window& window, int control, ui::Binding binding) {
    std::string_view pictureText;
    for (const ui::ControlDecl& c : window.decl().controls)
        if (c.number == control && c.picture) pictureText = c.picture;
    // The getter is copied here, before the next line moves the binding away; the other way round,
    // the picture could be left without it.
    auto picture = fieldPicture(pictureText, binding.get);
    window.bind(control, std::move(binding), std::move(picture));
}

}  // namespace quillery::catalogue
