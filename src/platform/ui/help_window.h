// The help facility: our own HTML pages (compiled in from resources/help), shown in a window with a
// search field that lists the pages containing what was typed. The window is not modal and stays
// until the program ends; showing it again brings it to the front.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace quillery::ui {

// Names the program's help file. Help always shows our own pages; the name is kept for
// helpFile() only.
void setHelpFile(std::string_view name);
std::string helpFile();

// Shows the help window at its contents page.
void showHelpContents();
// Shows the help window with the focus in its search field; a non-empty `text` is searched at once.
void showHelpSearch(std::string_view text = {});

struct HelpMatch {
    std::string page;   // "find.html"
    std::string title;  // the page's <title>
    friend bool operator==(const HelpMatch&, const HelpMatch&) = default;
};
// The pages that contain every word of `query` (letter case ignored; markup not searched), in page
// name order with the contents page first. An empty query lists every page.
std::vector<HelpMatch> searchHelp(std::string_view query);

// The help window, or null before it was first shown (for tests).
QWidget* helpWindow();

}  // namespace quillery::ui
