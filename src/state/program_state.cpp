// Numbered access to the eighteen captions, which are named members so that code reads like the
// variables it uses (state.field3 is the author's caption).
#include "state/program_state.h"

namespace quillery::state {
namespace {

using Narrow = FixedString<9> ProgramState::*;

// Members of the nine-byte captions and defaults for n = 1 .. 18; caption 10 is the wide one.
constexpr std::array<Narrow, kCaptionCount> kFields = {&ProgramState::field1,  &ProgramState::field2,
                                                       &ProgramState::field3,  &ProgramState::field4,
                                                       &ProgramState::field5,  &ProgramState::field6,
                                                       &ProgramState::field7,  &ProgramState::field8,
                                                       &ProgramState::field9,  nullptr,
                                                       &ProgramState::field11, &ProgramState::field12,
                                                       &ProgramState::field13, &ProgramState::field14,
                                                       &ProgramState::field15, &ProgramState::field16,
                                                       &ProgramState::field17, &ProgramState::field18};
// Parallel to kFields: caption n is at index n - 1. The tenth slot is null because def10 is 15
// bytes wide and so of another type than Narrow can point to; code using the table must deal with
// n == 10 first.
constexpr std::array<Narrow, kCaptionCount> kDefs = {&ProgramState::def1,  &ProgramState::def2,
                                                     &ProgramState::def3,  &ProgramState::def4,
                                                     &ProgramState::def5,  &ProgramState::def6,
                                                     &ProgramState::def7,  &ProgramState::def8,
                                                     &ProgramState::def9,  nullptr,
                                                     &ProgramState::def11, &ProgramState::def12,
                                                     &ProgramState::def13, &ProgramState::def14,
                                                     &ProgramState::def15, &ProgramState::def16,
                                                     &ProgramState::def17, &ProgramState::def18};

// Keeps n - 1 inside both tables. Without it, n = 0 would turn into a huge index when cast to
// size_t.
bool validCaption(int n) { return n >= 1 && n <= kCaptionCount; }

}  // namespace

// The result is a view and owns no text; make a std::string of it, as writeFieldSettings does,
// when it has to outlast a change of the caption.
std::string_view ProgramState::field(int n) const {
    if (!validCaption(n)) return {};
    // For n = 3 this reads kFields[2], which is field3; n = 10 must never reach the table, where
    // its pointer is null.
    return n == 10 ? field10.trimmed() : (this->*kFields[static_cast<size_t>(n - 1)]).trimmed();
}

// The width depends on n: "Publish Date", 12 characters, fits caption 10 whole but would be cut in
// any of the others.
void ProgramState::setField(int n, std::string_view caption) {
    if (!validCaption(n)) return;
    if (n == 10)
        field10 = caption;
    else
        (this->*kFields[static_cast<size_t>(n - 1)]) = caption;
}

// Reads the built-in caption, not the one in force; setupInitVariables copies it over a caption
// the settings file leaves blank.
std::string_view ProgramState::def(int n) const {
    if (!validCaption(n)) return {};
    return n == 10 ? def10.trimmed() : (this->*kDefs[static_cast<size_t>(n - 1)]).trimmed();
}

// Changes the default alone. A caption already in force keeps its text until setField is called
// for it.
void ProgramState::setDef(int n, std::string_view caption) {
    if (!validCaption(n)) return;
    if (n == 10)
        def10 = caption;
    else
        (this->*kDefs[static_cast<size_t>(n - 1)]) = caption;
}

}  // namespace quillery::state
