// The last error, one per thread.
#include "platform/records/error.h"

#include "platform/files/system_error_text.h"
#include "platform/text/form_text.h"

namespace quillery::records {
namespace {

// Holds one Status per thread and builds statuses whose message is a filled form. systemError()
// builds on worded(), which adds the form and its values to what fileSystem() returns. Neither
// touches the last error: a result becomes that only by passing through noted(), and the getters
// then read its parts until the next noted() on the same thread.
Status& last() {
    thread_local Status s;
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

Status Status::systemError(std::string form, std::string value, int err) {
    Status s = worded(std::to_string(err), std::move(form), {std::move(value)});
    s.m_message += ": " + files::systemErrorText(err);
    s.m_systemError = err;
    return s;
}

Status Status::worded(std::string fileCode, std::string form, std::vector<std::string> values) {
    // The form is filled before form and values are moved from in the lines below.
    Status s = fileSystem(std::move(fileCode), text::fillForm(form, values));
    s.m_form = std::move(form);
    s.m_formValues = std::move(values);
    return s;
}

// The form is just "%1", so the message reads as what, a colon and the system's reason.
Status systemFailure(const std::string& what, int err) { return Status::systemError("%1", what, err); }

Status noted(Status status) {
    last() = status;
    return status;
}

// A reference to the live object: the next noted() on this thread changes what it shows.
const Status& lastError() { return last(); }

int errorCode() { return last().code(); }
std::string errorText() { return std::string(last().text()); }
std::string fileErrorCode() { return last().fileCode(); }
std::string fileError() { return last().message(); }

}  // namespace quillery::records
