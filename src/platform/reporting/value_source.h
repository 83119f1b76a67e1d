// Where a report's fields get their values: the engine knows variables only by the names its
// layout gives them ("MOV:TITLE", "FIELD2") and asks a source of the caller's for each.
#pragma once

#include <string_view>

#include "platform/text/picture_value.h"

namespace quillery::reporting {

class ValueSource {
  public:
    virtual ~ValueSource() = default;
    // A handle for the variable called `name`, or -1 when the source has none (the control then
    // shows nothing). Asked once per control when the report is opened.
    virtual int find(std::string_view name) const = 0;
    // The variable's current value; asked each time a band holding it is printed.
    virtual text::PictureValue value(int handle) const = 0;
};

}  // namespace quillery::reporting
