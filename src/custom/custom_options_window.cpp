// The custom report options window: its declaration and its event loop.
#include "custom/custom_options_window.h"

#include <array>

#include "custom/custom_queue.h"
#include "custom/fields/custom_fields.h"
#include "platform/ui/window.h"
#include "state/settings.h"
#include "store/warnings.h"

namespace quillery::custom {

using namespace ui;

namespace {

// Two columns of eight field check boxes, each with its caption beside it.
constexpr int kCheckTop = 38, kCheckStep = 13;
// Fields 0 to 7 fill the left column and 8 to 15 the right one. Field 9 lands at x 96 and y 38 +
// 13 * 1 = 51, level with field 1.
constexpr int checkX(int i) { return i < 8 ? 12 : 96; }
constexpr int checkY(int i) { return kCheckTop + kCheckStep * (i % 8); }

// The check box of field i of the table, and the caption that names the field beside it.
constexpr ControlDecl printFlag(int i) {
    // The control number is the base plus the table index, so field 9 is control 29. bindControls
    // computes the same sum, and the two must change together or a box would edit another field's
    // flag.
    return {.number = kFirstPrintFlag + i,
            .kind = Kind::Check,
            .at = {checkX(i), checkY(i), 10, 10},
            .use = kCustomFields[size_t(i)].option};
}
// The caption sits 13 to the right of its box and 1 lower. With a width of 64 the left column's
// captions end at 89, short of the right column's boxes at 96.
constexpr ControlDecl fieldName(int i) {
    // The picture and the use name go by the caption number, not by the table index: the fifth
    // field, category, takes those of caption 2.
    const int caption = kCustomFields[size_t(i)].caption;
    return {.number = kFirstFieldName + i,
            .kind = Kind::Display,
            .at = {checkX(i) + 13, checkY(i) + 1, 64, 10},
            .picture = captionPicture(caption),
            .use = kCaptionUse[caption]};
}

// Left edge of the sort and range controls. The combos, 130 wide, end at 326 and so fit the
// window's width of 336; the Cancel button ends at the same place.
constexpr int kRightX = 196;

constexpr ControlDecl kHeadings[] = {
    {.number = kOptionsHeading,
     .kind = Kind::Text,
     .at = {8, 6, 0, 0},
     .text = "Select Options for Printing",
     .font = {"MS Sans Serif", 10, true}},
    {.number = kFieldsHeading, .kind = Kind::Text, .at = {8, 24, 0, 0}, .text = "Select Fields to print:"},
};

// The notes box is placed from the check box grid, at 38 + 13 * 8 + 4 = 146, so it stays below the
// eighth row if the step changes.
constexpr ControlDecl kOtherControls[] = {
    {.number = kPrintBigReview,
     .kind = Kind::Check,
     .at = {12, kCheckTop + kCheckStep * 8 + 4, 80, 10},
     .text = "Notes Text",
     .use = "?PRINTBIGREVIEW"},
    {.number = kSortByLabel, .kind = Kind::Text, .at = {kRightX, 24, 0, 0}, .text = "Sort By:"},
    {.number = kCustomKey,
     .kind = Kind::Combo,
     .at = {kRightX, 36, 130, 12},
     .picture = "s40",
     .use = "?CUSTOMKEY"},
    {.number = kRangeHeading,
     .kind = Kind::Text,
     .at = {kRightX, 62, 0, 0},
     .text = "Select printing Range",
     .font = {"MS Sans Serif", 8, true}},
    {.number = kFromLabel, .kind = Kind::Text, .at = {kRightX, 78, 0, 0}, .text = "Print from:"},
    {.number = kRangeLow,
     .kind = Kind::Combo,
     .at = {kRightX, 88, 130, 12},
     .picture = "s80",
     .use = "?RANGELOW"},
    {.number = kToLabel, .kind = Kind::Text, .at = {kRightX, 106, 0, 0}, .text = "To:"},
    {.number = kRangeHigh,
     .kind = Kind::Combo,
     .at = {kRightX, 116, 130, 12},
     .picture = "s80",
     .use = "?RANGEHIGH"},
    {.number = kPrint2,
     .kind = Kind::Button,
     .at = {kRightX, 148, 60, 18},
     .text = "Print",
     .icon = "print.ico",
     .flags = kDefault,
     .use = "?PRINT2"},
    {.number = kOptionsCancel,
     .kind = Kind::Button,
     .at = {kRightX + 70, 148, 60, 18},
     .text = "Cancel",
     .icon = "cancel.ico",
     .use = "?CANCEL"},
};

// The headings, a check box and its caption for every field of the table, the other controls.
constexpr auto kOptionsControls = [] {
    // The size is the exact sum of what the loops below write: 2 headings, 32 controls for the
    // fields and 10 others, 44 in all. A control added to either list is counted by itself.
    std::array<ControlDecl, std::size(kHeadings) + 2 * kCustomFieldCount + std::size(kOtherControls)> c{};
    size_t n = 0;
    for (const ControlDecl& d : kHeadings) c[n++] = d;
    for (int i = 0; i < int(kCustomFieldCount); ++i) {
        c[n++] = printFlag(i);
        c[n++] = fieldName(i);
    }
    for (const ControlDecl& d : kOtherControls) c[n++] = d;
    return c;
}();

constexpr WindowDecl kOptionsWindow{.title = "Set Custom Report Options",
                                    .at = {0, 0, 336, 176},
                                    .icon = "book.ico",
                                    .flags = kCentre,
                                    .controls = kOptionsControls};

// One opening of the window. It holds references to the caller's state, print function and
// dialogs, which must outlive it. The bound controls edit the state directly, so Cancel does not
// take back ticks or a sort field already changed.
class CustomOptions {
  public:
    CustomOptions(state::ProgramState& state, const std::function<void()>& print,
                  dialogs::DialogService& dialogs)
        : m_state(state), m_print(print), m_dialogs(dialogs), m_window(kOptionsWindow) {}

    void run() {
        // Reset before the loop, because the Cancel branch is the one place here that sets it; a
        // value left from an earlier opening would otherwise look like a new Cancel.
        m_state.cancelPrint = 0;
        m_state.rangeLow.clear();
        m_state.rangeHigh.clear();
        // Comes after the range is cleared, since it ends by displaying the bound values, and
        // before the window opens and can deliver events.
        bindControls();
        m_window.open();
        while (auto e = m_window.accept()) {
            // Tested before the event type is looked at, so the range lists are ready after
            // whatever event the sort field sends first. Repeated events cost little, as
            // buildCustomQueue returns early for an unchanged field.
            if (e->control == kCustomKey) buildCustomQueue();
            // A pick from a list arrives as NewSelection, which the Accepted test below would
            // skip, so it is handled ahead of that test.
            if (e->type == Event::NewSelection && (e->control == kRangeLow || e->control == kRangeHigh))
                takePickedValue(e->control);
            if (e->type != Event::Accepted) continue;
            if (e->control == kPrint2) {
                // The report runs while the window is still open, with the choices as they stand
                // in the state; the window closes once it returns.
                m_print();
                m_window.close();
            }
            if (e->control == kOptionsCancel) {
                m_state.cancelPrint = 1;
                m_window.close();
            }
        }
    }

  private:
    void bindControls() {
        for (int i = 0; i < int(kCustomFields.size()); ++i) {
            const CustomField& f = kCustomFields[size_t(i)];
            m_window.bind(kFirstPrintFlag + i, bind(m_state.*f.print));
            // The caption is read from the state at every display, and the empty setter keeps the
            // control from changing it. The number is captured by value because the lambda
            // outlives this loop.
            m_window.bind(
                kFirstFieldName + i,
                {[this, n = f.caption] { return std::string(m_state.field(n)); }, [](std::string_view) {}});
        }
        m_window.bind(kPrintBigReview, bind(m_state.printBigReview));
        m_window.bind(kCustomKey, bind(m_state.customKey));
        m_window.bind(kRangeLow, bind(m_state.rangeLow));
        m_window.bind(kRangeHigh, bind(m_state.rangeHigh));
        m_window.setListSource(kCustomKey,
                               ListSource::over(m_state.fieldQueue, [](const std::string& s) { return s; }));
        // Both range lists read the same vector in the state. Refilling it changes both, and each
        // must then be told through listReset.
        const ListSource values =
            ListSource::over(m_state.customQueue, [](const std::string& s) { return s; });
        m_window.setListSource(kRangeLow, values);
        m_window.setListSource(kRangeHigh, values);
        // An empty function must not be reached from the Print branch of run, where calling it
        // would throw.
        m_window.setEnabled(kPrint2, bool(m_print));
        m_window.display();
    }

    // CUSTOMQUEUE for the field the sort field names now. The collection cannot change while this
    // window is open, so a later event that names the same field keeps the list built for it.
    void buildCustomQueue() {
        // A blank or unknown sort field gives null here, which is a valid case: the scan then
        // returns an empty list without opening the collection.
        const CustomField* field = customFieldNamed(m_state, m_state.customKey.view());
        if (m_built && field == m_builtFor) return;
        // The qualifier is needed because this method hides the namespace's function of the same
        // name.
        CustomQueue queue =
            custom::buildCustomQueue(m_state.collectionPath.str(), field, state::filingInForce(m_state));
        // Assigned even after a failed read, when the values are empty, so the lists never keep
        // showing those of the previous field.
        m_state.customQueue = std::move(queue.values);
        if (!queue.whole)
            m_dialogs.message(dialogs::formMessage(
                "The collection %1 could not be read whole: %2.|The range lists show no "
                "values; the report can "
                "still print every book.",
                {m_state.collectionPath.str(), store::warningErrorText(queue.error, m_dialogs.wording())},
                "Can't Read Quillery", dialogs::Icon::Information));
        // Set after a failed read too, so the message is not repeated at every event of the same
        // field. Choosing another field and coming back scans again.
        m_built = true;
        m_builtFor = field;
        m_window.listReset(kRangeLow);
        m_window.listReset(kRangeHigh);
    }

    // A value picked from the list is taken whole, though only 80 characters can be typed.
    void takePickedValue(int control) {
        // The row is an index into customQueue, which the list shows in its own order. A negative
        // row, or one beyond the end, leaves the range as it was.
        const int row = m_window.selectedRow(control);
        if (row < 0 || size_t(row) >= m_state.customQueue.size()) return;
        auto& range = control == kRangeLow ? m_state.rangeLow : m_state.rangeHigh;
        range = m_state.customQueue[size_t(row)];
    }

    state::ProgramState& m_state;
    const std::function<void()>& m_print;
    dialogs::DialogService& m_dialogs;
    Window m_window;
    // Tells "nothing built yet" from "built for no field", as m_builtFor is null in both cases.
    bool m_built = false;
    const CustomField* m_builtFor = nullptr;
};

}  // namespace

void customOptions(state::ProgramState& state, const std::function<void()>& print,
                   dialogs::DialogService& dialogs) {
    // The temporary lives until run returns, which is when the window has closed; the outcome is
    // left in `state`.
    CustomOptions(state, print, dialogs).run();
}

}  // namespace quillery::custom
