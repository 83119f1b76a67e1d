// Stand-ins for runs of the program in tests of what runs leave behind: a live process named as the
// program's executables are, and a file or folder last changed long ago.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace quillery::testing {

// A child process called "quillery" that lives until the object goes: a run of the program, of any
// version, that may have made whatever was made after it started.
class LiveProgramRun {
  public:
    LiveProgramRun() {
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_NAME, "quillery");
            for (;;) ::pause();
        }
        // Until the child bears the name.
        for (int i = 0; i < 5000 && comm() != "quillery"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LiveProgramRun() {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    LiveProgramRun(const LiveProgramRun&) = delete;
    LiveProgramRun& operator=(const LiveProgramRun&) = delete;

    pid_t pid() const { return m_pid; }

  private:
    std::string comm() const {
        std::ifstream in("/proc/" + std::to_string(m_pid) + "/comm");
        std::string name;
        std::getline(in, name);
        return name;
    }
    pid_t m_pid = -1;
};

// Sets the time `path` was last changed to `seconds` ago.
inline bool changedAgo(const std::string& path, long seconds) {
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace quillery::testing
