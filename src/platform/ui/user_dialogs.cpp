// Which dialog service the window layer itself talks to.
#include "platform/ui/user_dialogs.h"

#include "platform/ui/qt_dialogs.h"
#include "platform/ui/script.h"

namespace quillery::ui {

dialogs::DialogService& userDialogs() {
    if (Script* s = Script::current()) return *s;
    static QtDialogs qt;
    return qt;
}

}  // namespace quillery::ui
