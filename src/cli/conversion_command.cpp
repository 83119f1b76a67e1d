// The terminal side of a conversion: the progress line, messages on standard error, and the exit
// status.
#include "cli/conversion_command.h"

#include <cstdio>

#include "cli/progress.h"
#include "exchange/target_name.h"

namespace quillery::cli {

namespace {

class TerminalUi : public exchange::ConversionUi {
  public:
    TerminalUi(bool force, Progress& progress) : m_force(force), m_progress(progress) {}

    bool confirmReplace(const std::string& path) override {
        if (!m_force) std::fprintf(stderr, "%s already exists; give --force to replace it\n", path.c_str());
        return m_force;
    }

    void progress(int64_t count) override { m_progress.update(count); }

    void message(const std::string& text) override {
        m_progress.interrupt();
        std::fprintf(stderr, "%s\n", text.c_str());
    }

    void finished() override { m_progress.finish(); }

  private:
    bool m_force;
    Progress& m_progress;
};

}  // namespace

int runConversion(const ConversionCommand& command, const Args& args) {
    std::string source, target;
    bool force = false, quiet = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--force") {
            force = true;
        } else if (a == "--quiet") {
            quiet = true;
        } else if (a == "--to") {
            if (i + 1 == args.size() || !target.empty()) return 2;
            target = args[++i];
            if (target.empty()) return 2;
        } else if (a.starts_with("--") || !source.empty() || a.empty()) {
            return 2;
        } else {
            source = a;
        }
    }
    if (source.empty()) return 2;
    if (target.empty()) target = exchange::targetName(source, command.extension);

    Progress progress(command.name, 0, quiet);
    if (progress.visible()) progress.setTotal(command.total(source));
    TerminalUi ui(force, progress);
    const exchange::ConversionResult r = command.convert(source, target, ui);
    if (r.outcome != exchange::ConversionResult::Outcome::Done) return 1;
    std::printf("%s: %lld records\n", target.c_str(), static_cast<long long>(r.count));
    return 0;
}

}  // namespace quillery::cli
