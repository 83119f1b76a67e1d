// The built-in captions, as the captions a report heads its columns with.
#pragma once

#include <string>

#include "reports/report_run.h"
#include "state/program_state.h"

namespace quillery::reports {

inline Captions defaultCaptions() {
    Captions c;
    for (size_t i = 0; i < c.size(); ++i) c[i] = std::string(state::kDefaultCaptions[i]);
    return c;
}

}  // namespace quillery::reports
