// The small helpers of the dialog service's requests.
#include "platform/dialogs/dialog_service.h"

#include <filesystem>

namespace quillery::dialogs {

std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace quillery::dialogs
