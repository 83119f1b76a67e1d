// How the catalogue's windows bind their edit fields to the record buffer: text fields directly,
// DECIMAL fields through their exact decimal text, and the display pictures of the text library
// ("N$9.2B", "d1") for showing a value and reading back what the user typed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/packed.h"
#include "platform/ui/binding.h"

namespace quillery::ui {
class Window;
}

namespace quillery::catalogue {

// Binds a DECIMAL(7,2) field: it reads as "12.50" and takes any text the decimal reader accepts;
// a text it refuses leaves the field unchanged.
ui::Binding bindDecimal(text::PackedDecimal& field);

// The picture written `pictureText` as a window field uses it. `stored` reads the variable's stored
// text, so that a text the user did not change (free text in a date field) is kept as it is.
std::shared_ptr<const ui::FieldPicture> fieldPicture(std::string_view pictureText,
                                                     std::function<std::string()> stored);

// Binds `binding` to `control` of `window` with the picture of the control's declaration.
void bindField(ui::Window& window, int control, ui::Binding binding);

}  // namespace quillery::catalogue
