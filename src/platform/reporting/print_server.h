// What the print server (CUPS) says about a printer: whether it takes jobs now, and how the last
// request of this thread to it went (Qt's printer hands a job over without saying).
#pragma once

#include <string>

namespace quillery::reporting {

// False when the server says the printer refuses new jobs; true when it takes them, or when the
// server does not say.
bool printerAcceptsJobs(const std::string& printer);

// Empty when the last request this thread made to the server succeeded, else the server's reason.
std::string lastRequestProblem();

}  // namespace quillery::reporting
