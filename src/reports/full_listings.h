// The three full listings: every live book in title order, blank fields included.
#pragma once

#include <vector>

#include "reports/report_definition.h"

namespace quillery::reports {

const std::vector<ReportDefinition>& fullListings();

}  // namespace quillery::reports
