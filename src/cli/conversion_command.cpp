// The terminal side of a conversion: a progress line redrawn a few times a second, messages on
// standard error, and the exit status.
#include "cli/conversion_command.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "exchange/target_name.h"

namespace quillery::cli {

namespace {

class TerminalUi : public exchange::ConversionUi {
public:
    explicit TerminalUi(bool force) : m_force(force), m_showProgress(::isatty(STDERR_FILENO) == 1) {}

    bool confirmReplace(const std::string& path) override {
        if (!m_force) std::fprintf(stderr, "%s already exists; give --force to replace it\n", path.c_str());
        return m_force;
    }

    void progress(int64_t count) override {
        m_count = count;
        if (!m_showProgress || (count & 255) != 0) return;
        const auto now = std::chrono::steady_clock::now();
        if (now - m_shown < std::chrono::milliseconds(100)) return;
        m_shown = now;
        draw();
    }

    void message(const std::string& text) override {
        endLine();
        std::fprintf(stderr, "%s\n", text.c_str());
    }

    void finished() override {
        if (m_showProgress && m_count > 0) draw();
        endLine();
    }

private:
    void draw() {
        std::fprintf(stderr, "\rConverting Record #: %8lld", static_cast<long long>(m_count));
        std::fflush(stderr);
        m_lineOpen = true;
    }
    void endLine() {
        if (m_lineOpen) std::fputc('\n', stderr);
        m_lineOpen = false;
    }

    bool m_force;
    bool m_showProgress;
    bool m_lineOpen = false;
    int64_t m_count = 0;
    std::chrono::steady_clock::time_point m_shown{};
};

int usage(const ConversionCommand& command) {
    std::fprintf(stderr, "usage: %s\n", command.usage);
    return 2;
}

}  // namespace

int runConversion(const ConversionCommand& command, const Args& args) {
    std::string source, target;
    bool force = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--force") {
            force = true;
        } else if (a == "--to") {
            if (i + 1 == args.size() || !target.empty()) return usage(command);
            target = args[++i];
            if (target.empty()) return usage(command);
        } else if (a.starts_with("--") || !source.empty() || a.empty()) {
            return usage(command);
        } else {
            source = a;
        }
    }
    if (source.empty()) return usage(command);
    if (target.empty()) target = exchange::targetName(source, command.extension);

    TerminalUi ui(force);
    const exchange::ConversionResult r = command.convert(source, target, ui);
    if (r.outcome != exchange::ConversionResult::Outcome::Done) return 1;
    std::printf("%s: %lld records\n", target.c_str(), static_cast<long long>(r.count));
    return 0;
}

}  // namespace quillery::cli
