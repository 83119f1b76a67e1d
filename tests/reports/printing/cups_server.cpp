// Starting and stopping the test's own cupsd.
#include "reports/printing/cups_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace quillery::reports {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

bool answers(const fs::path& socketPath) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socketPath.c_str(), sizeof addr.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

}  // namespace

std::string CupsServer::start(const std::string& queue) {
    if (::geteuid() != 0) return "cupsd and the cups-pdf backend need root";
    for (const char* p : {kCupsd, kBackend, kPpd})
        if (!fs::exists(p))
            return std::string(p) + " is not installed (Debian packages cups, printer-driver-cups-pdf)";
    // The queue's settings live in /etc/cups under the queue's name, so two tests of one queue
    // (in one suite run with several jobs, or two suites at once) would write each other's; one
    // print server test runs at a time on the machine.
    m_machineLock = ::open((fs::temp_directory_path() / "quillery-cups-test.lock").c_str(),
                           O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_machineLock < 0 || ::flock(m_machineLock, LOCK_EX) != 0) return "can't take the print server lock";
    m_dir = fs::temp_directory_path() / ("qly-cups-" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    for (const char* sub : {"conf", "spool", "cache", "state", "log", "out", "tmp"})
        fs::create_directories(m_dir / sub);
    m_out = m_dir / "out";
    fs::permissions(m_dir, fs::perms(0755));
    fs::permissions(m_out, fs::perms(0777));
    // The scheduler's filters run as lp: its working folders belong to group lp.
    for (const char* sub : {"spool", "cache", "state", "tmp"}) {
        if (::chown((m_dir / sub).c_str(), 0, 7) != 0)
            return "can't hand " + std::string(sub) + " to group lp";
        fs::permissions(m_dir / sub, fs::perms(0770));
    }
    const fs::path socketPath = m_dir / "cups.sock";
    write(m_dir / "conf" / "cupsd.conf",
          "Listen " + socketPath.string() +
              "\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    write(m_dir / "conf" / "cups-files.conf",
          "ServerRoot " + (m_dir / "conf").string() + "\nRequestRoot " + (m_dir / "spool").string() +
              "\nCacheDir " + (m_dir / "cache").string() + "\nStateDir " + (m_dir / "state").string() +
              "\nTempDir " + (m_dir / "tmp").string() + "\nErrorLog " +
              (m_dir / "log" / "error_log").string() + "\nAccessLog " +
              (m_dir / "log" / "access_log").string() + "\nPageLog " + (m_dir / "log" / "page_log").string() +
              "\nSystemGroup root\nSandboxing Relaxed\n");
    // cups-pdf reads the settings of a queue whose address names it from its own folder.
    m_queueConf = fs::path("/etc/cups") / ("cups-pdf-" + queue + ".conf");
    write(m_queueConf, "Out " + m_out.string() + "\nAnonDirName " + m_out.string() + "\nLabel 0\n");
    if (!fs::exists(m_queueConf)) return "can't write " + m_queueConf.string();

    m_pid = ::fork();
    if (m_pid < 0) return "can't start cupsd";
    if (m_pid == 0) {
        int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(kCupsd, kCupsd, "-f", "-c", (m_dir / "conf" / "cupsd.conf").c_str(), "-s",
                (m_dir / "conf" / "cups-files.conf").c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!answers(socketPath)) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return "cupsd ended at once (see its configuration in " + m_dir.string() + ")";
        }
        if (std::chrono::steady_clock::now() > deadline) return "cupsd did not answer within 15 seconds";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::setenv("CUPS_SERVER", socketPath.c_str(), 1);
    ::unsetenv("PRINTER");
    ::unsetenv("LPDEST");
    // The queue turns the job into PostScript with pdftocairo, which keeps the text's characters,
    // so the PDF it writes can be read back as text; the other converters draw the same letters
    // as shapes only.
    const std::string add =
        "timeout 30 lpadmin -p " + queue + " -E -v cups-pdf:/" + queue + " -P " + kPpd +
        " -o pdftops-renderer-default=pdftocairo >/dev/null 2>&1 && timeout 30 lpadmin -d " + queue +
        " >/dev/null 2>&1";
    if (std::system(add.c_str()) != 0) return "lpadmin could not add the queue " + queue;
    return {};
}

fs::path CupsServer::waitForPdf(int seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(m_out, ec)) {
            if (e.path().extension() != ".pdf") continue;
            // cups-pdf writes the file and then hands it over: ready once its size stops growing.
            const auto size = fs::file_size(e.path(), ec);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (!ec && size > 0 && fs::file_size(e.path(), ec) == size) return e.path();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return {};
}

CupsServer::~CupsServer() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (::waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    std::error_code ec;
    if (!m_queueConf.empty()) fs::remove(m_queueConf, ec);
    if (!m_dir.empty()) fs::remove_all(m_dir, ec);
    if (m_machineLock >= 0) ::close(m_machineLock);
}

}  // namespace quillery::reports
