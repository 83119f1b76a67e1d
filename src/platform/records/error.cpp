// The program-wide error code: one per process, as the program has one thread.
#include "platform/records/error.h"

namespace quillery::records {
namespace {

struct ErrorState {
    int code = 0;
    std::string fileCode;
    std::string fileMessage;
};

ErrorState& state() {
    static ErrorState s;
    return s;
}

}  // namespace

std::string_view errorTextFor(int code) {
    switch (code) {
        case kNoError:
            return "";
        case kFileNotFound:
            return "File Not Found";
        case kAccessDenied:
            return "Access Denied";
        case kEntryNotFound:
            return "Entry Not Found";
        case kIsLocked:
            return "File Is Already Locked";
        case kRecordNotAvailable:
            return "Record Not Available";
        case kRebuildKey:
            return "Key File Must Be Rebuilt";
        case kInvalidLayout:
            return "Invalid Record Declaration";
        case kAlreadyOpen:
            return "File Already Open";
        case kLogoutActive:
            return "LOGOUT Already Active";
        case kFileSystemError:
            return "File System Error";
        case kLogoutNotActive:
            return "LOGOUT Not Active";
        default:
            return "Unknown Error";
    }
}

int errorCode() { return state().code; }
std::string errorText() { return std::string(errorTextFor(state().code)); }
std::string fileErrorCode() { return state().fileCode; }
std::string fileError() { return state().fileMessage; }

void setError(int code) {
    state().code = code;
    state().fileCode.clear();
    state().fileMessage.clear();
}

void setFileSystemError(std::string code, std::string message) {
    state().code = kFileSystemError;
    state().fileCode = std::move(code);
    state().fileMessage = std::move(message);
}

void clearError() { setError(kNoError); }

SavedError savedError() { return {state().code, state().fileCode, state().fileMessage}; }

void restoreError(const SavedError& saved) {
    state().code = saved.code;
    state().fileCode = saved.fileCode;
    state().fileMessage = saved.fileMessage;
}

}  // namespace quillery::records
