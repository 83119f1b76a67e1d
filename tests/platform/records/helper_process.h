// The tests' side of records_helper: starts it on a file and talks to it one line at a time.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace quillery::records::fixture {

class HelperProcess {
  public:
    explicit HelperProcess(const std::string& path) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[0]);
            close(in[1]);
            close(out[0]);
            close(out[1]);
            execl(QUILLERY_RECORDS_HELPER, QUILLERY_RECORDS_HELPER, path.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_to = fdopen(in[1], "w");
        m_from = fdopen(out[0], "r");
    }
    ~HelperProcess() {
        if (m_to) fclose(m_to);
        if (m_from) fclose(m_from);
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Sends one command and returns its answer line ("<code> <text>"), or "gone" if the helper died.
    std::string ask(const std::string& command) {
        send(command);
        return answer();
    }
    // The code of an answer.
    int code(const std::string& command) {
        std::string a = ask(command);
        return a == "gone" ? -999 : std::stoi(a);
    }
    void send(const std::string& command) {
        std::fputs((command + "\n").c_str(), m_to);
        std::fflush(m_to);
    }
    std::string answer() {
        char buf[4096];
        if (!std::fgets(buf, sizeof buf, m_from)) return "gone";
        std::string s(buf);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    // Kills the helper at once, as a crash or the task manager would, and waits for it to be gone.
    void killNow() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

  private:
    pid_t m_pid = -1;
    FILE* m_to = nullptr;
    FILE* m_from = nullptr;
};

}  // namespace quillery::records::fixture
