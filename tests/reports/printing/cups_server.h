// A print server of the test's own: cupsd started in a temporary folder, listening only on a
// socket there, with one cups-pdf queue as its default printer. The queue writes each job as a
// PDF file into outFolder(). Needs root (cupsd and the cups-pdf backend run as root); start()
// says why it could not start instead, so the test can skip.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace quillery::reports {

class CupsServer {
  public:
    CupsServer() = default;
    ~CupsServer();  // stops the server it started and removes its folder and queue settings
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // Starts the server and makes `queue` its default printer; sets CUPS_SERVER for this process
    // and its children. Empty on success, else the reason.
    std::string start(const std::string& queue);
    const std::filesystem::path& outFolder() const { return m_out; }
    // Waits (at most `seconds`) for the first PDF in the output folder to be complete; empty when none came.
    std::filesystem::path waitForPdf(int seconds) const;

  private:
    std::filesystem::path m_dir, m_out, m_queueConf;
    pid_t m_pid = -1;
    int m_machineLock = -1;  // held while this server runs: one print server test at a time
};

}  // namespace quillery::reports
