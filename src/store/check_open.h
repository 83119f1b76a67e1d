// CHECKOPEN: opens a file for a report or label procedure, repairing what it can (another process's
// stale lock, a missing file, damaged keys) and warning about the rest. On return the file is open,
// or the program has ended through a standard warning.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/dialogs/dialog_service.h"
#include "platform/records/keyed_file.h"

namespace quillery::store {

// `overrideCreate`: absent = a missing file is reported (warning 30, then "Disk Error"); 1 = a
// missing file is created empty (no header record); any other value = warning 4.
// `overrideOpenMode`: the open mode; absent = 0x22.
void checkOpen(dialogs::DialogService& dialogs, records::KeyedFile& file,
               std::optional<uint8_t> overrideCreate = std::nullopt,
               std::optional<uint8_t> overrideOpenMode = std::nullopt);

}  // namespace quillery::store
