// The opening of a file for the report procedures, with its repairs and warnings.
#include "store/check_open.h"

#include "store/warnings.h"

namespace quillery::store {

namespace {

// CREATEFILE: a file created here holds no records at all.
void createFile(dialogs::DialogService& dialogs, records::KeyedFile& file, uint8_t mode) {
    // A failed creation is reported but does not end the attempt: the open below is tried either
    // way, and its result decides whether a second warning follows.
    if (file.create() != 0) standardWarning(dialogs, kWarnCreateError, file.name());
    if (file.open(mode) == 0) return;
    standardWarning(dialogs, kWarnOpenCreatedError, file.name());
}

}  // namespace

void checkOpen(dialogs::DialogService& dialogs, records::KeyedFile& file,
               std::optional<uint8_t> overrideCreate, std::optional<uint8_t> overrideOpenMode) {
    const uint8_t mode = overrideOpenMode.value_or(records::kShareReadWrite);
    records::Status status = file.open(mode);
    // The open is retried once only. Whatever it returns goes through the switch below, so a file
    // that is still locked ends at the final warning, while damaged keys found now are still
    // repaired.
    if (status == records::kIsLocked) {
        file.send("Recover=10");
        status = file.open(mode);
    }
    switch (status.code()) {
        case records::kNoError:
        case records::kAlreadyOpen:
            return;
        // Breaking out leaves the status at "not found", so the final check reports it too: an
        // `overrideCreate` of 0 gives the creation warning and then the access warning.
        case records::kFileNotFound:
            if (!overrideCreate) break;
            if (*overrideCreate == 1) {
                createFile(dialogs, file, mode);
                return;
            }
            standardWarning(dialogs, kWarnCreateError, file.name());
            break;
        // A zero answer declines the rebuild and keeps the failed status. After a rebuild the file
        // must be opened again, and that open's status replaces the old one.
        case records::kRebuildKey:
            if (standardWarning(dialogs, kWarnInvalidKey, file.name()) != 0) {
                status = file.buildKeys();
                if (!status.ok())
                    standardWarning(dialogs, kWarnKeyRebuildError, file.name());
                else
                    status = file.open(mode);
            }
            break;
        case records::kInvalidLayout:
            standardWarning(dialogs, kWarnInvalidFile, file.name());
            break;
        default:
            break;
    }
    if (!status.ok()) {
        if (standardWarning(dialogs, kWarnFileAccessError, file.name()) != 0) halt(dialogs, "Disk Error");
    }
}

}  // namespace quillery::store
