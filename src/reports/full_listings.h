// The three full listings: every live book in title order, blank fields included.
#pragma once

#include <vector>

#include "reports/report_definition.h"

namespace quillery::reports {

const std::vector<ReportDefinition>& fullListings();

// A report of every live book in title order, one detail band per book.
ReportDefinition titleOrderListing(const char* name, const char* item, std::string (*menu)(const Captions&),
                                   const reporting::ReportLayout& layout);

}  // namespace quillery::reports
