// The six label procedures: one label per live book, in title order, on a sheet of Avery stock.
#pragma once

#include <vector>

#include "reports/report_definition.h"

namespace quillery::reports {

const std::vector<ReportDefinition>& labelSheets();

}  // namespace quillery::reports
