// One entry of the undo history: what an addition, a save or a deletion did, by record pointer.
#pragma once

#include <cstdint>
#include <string>

namespace quillery::catalogue {

enum class UndoAction : uint8_t {
    Add = 1,     // New or Duplicate: pointer = the pending addition, oldPointer = the book shown before
    Save = 3,    // pointer = the new version, oldPointer = the version it superseded
    Delete = 4,  // pointer = the deleted book
};

struct UndoEntry {
    UndoAction action = UndoAction::Add;
    std::string sortKey;  // key of the book shown when the action was taken, to select it again
    uint8_t keyType = 0;
    int32_t pointer = 0;
    int32_t oldPointer = 0;
};

}  // namespace quillery::catalogue
