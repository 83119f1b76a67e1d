// The built-in captions, as the captions a report heads its columns with.
#pragma once

#include <string>

#include "app/program_state.h"
#include "reports/report_run.h"

namespace quillery::reports {

inline Captions defaultCaptions() {
    Captions c;
    for (size_t i = 0; i < c.size(); ++i) c[i] = std::string(app::kDefaultCaptions[i]);
    return c;
}

}  // namespace quillery::reports
