// The texts shared by the window and quillery-cli when a conversion reports.
#include "exchange/conversion_ui.h"

#include "platform/records/error.h"

namespace quillery::exchange {

std::string errorMessage() {
    if (records::errorCode() == records::kFileSystemError && !records::fileError().empty())
        return "Error: " + records::fileError();
    return "Error: " + records::errorText();
}

std::string replaceQuestion(const std::string& path) {
    return path + " already exists.|Do you want to replace it?";
}

}  // namespace quillery::exchange
