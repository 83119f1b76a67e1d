// The program-wide error code. Every file and list operation sets it (0 = success) and the caller
// reads it at once; the codes and their texts are the store's own.
#pragma once

#include <string>
#include <string_view>

namespace quillery::records {

inline constexpr int kNoError = 0;
inline constexpr int kFileNotFound = 2;         // "File Not Found"
inline constexpr int kAccessDenied = 5;         // "Access Denied"
inline constexpr int kEntryNotFound = 30;       // "Entry Not Found"
inline constexpr int kIsLocked = 32;            // "File Is Already Locked"
inline constexpr int kRecordNotAvailable = 33;  // "Record Not Available"
inline constexpr int kRebuildKey = 46;          // "Key File Must Be Rebuilt"
inline constexpr int kInvalidLayout = 47;       // "Invalid Record Declaration"
inline constexpr int kAlreadyOpen = 52;         // "File Already Open"
inline constexpr int kLogoutActive = 56;        // "LOGOUT Already Active"
inline constexpr int kFileSystemError = 90;     // "File System Error"; see fileError()
inline constexpr int kLogoutNotActive = 91;     // "LOGOUT Not Active"

// The text shown for `code`; empty for 0, "Unknown Error" for a code the store never sets.
std::string_view errorTextFor(int code);

// The current program-wide error code and its text.
int errorCode();
std::string errorText();
// For code 90: the store's own error code and message (SQLite's), else empty.
std::string fileErrorCode();
std::string fileError();

void setError(int code);
// Sets code 90 with the store's own code and message.
void setFileSystemError(std::string code, std::string message);
void clearError();

// The error code with the store's own code and message, kept across calls that set it anew (a close
// after a failed read, so that the read's failure is what the user is told).
struct SavedError {
    int code = kNoError;
    std::string fileCode;
    std::string fileMessage;
};
SavedError savedError();
void restoreError(const SavedError& saved);

}  // namespace quillery::records
