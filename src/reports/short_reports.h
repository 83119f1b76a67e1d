// The fourteen sorted short reports: each the report frame with its key, filter and layout.
#pragma once

#include <vector>

#include "reports/report_definition.h"

namespace quillery::reports {

// In the order of their menu items.
const std::vector<ReportDefinition>& shortReports();

}  // namespace quillery::reports
