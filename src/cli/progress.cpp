// The progress line: drawn over itself with a carriage return, on standard error only.
#include "cli/progress.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace quillery::cli {

namespace {

constexpr int kBarWidth = 30;
constexpr auto kRedraw = std::chrono::milliseconds(200);

}  // namespace

Progress::Progress(std::string what, int64_t total, bool quiet)
    : m_what(std::move(what)), m_total(total), m_visible(!quiet && ::isatty(STDERR_FILENO) == 1) {}

Progress::~Progress() { interrupt(); }

std::string Progress::line(std::string_view what, int64_t done, int64_t total) {
    std::string s(what);
    if (total <= 0) return s + "  " + std::to_string(done) + " records";
    // An estimated total may fall short of the real count: the bar is then full, never over.
    const int64_t shown = std::min(done, total);
    const int filled = int(shown * kBarWidth / total);
    const int percent = int(shown * 100 / total);
    s += "  [" + std::string(size_t(filled), '#') + std::string(size_t(kBarWidth - filled), ' ') + "]  ";
    s += std::to_string(done) + " of " + std::to_string(std::max(done, total)) + " records  ";
    s += std::to_string(percent) + "%";
    return s;
}

void Progress::update(int64_t done) {
    m_done = done;
    if (!m_visible) return;
    const auto now = std::chrono::steady_clock::now();
    if (m_lineOpen && now - m_drawn < kRedraw) return;
    m_drawn = now;
    draw();
}

void Progress::interrupt() {
    if (m_lineOpen) std::fputc('\n', stderr);
    m_lineOpen = false;
}

void Progress::finish() {
    if (m_lineOpen) draw();
    interrupt();
}

void Progress::draw() {
    // The trailing blanks wipe what a longer line before left.
    std::fprintf(stderr, "\r%s   ", line(m_what, m_done, m_total).c_str());
    std::fflush(stderr);
    m_lineOpen = true;
}

}  // namespace quillery::cli
