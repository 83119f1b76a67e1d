// A progress line on standard error for long work (import, export, report): the records done of
// the total, a bar and the percentage, redrawn a few times a second. It shows only while standard
// error is a terminal and the user did not give --quiet; otherwise it prints nothing at all, so
// that scripts and logs see only the messages.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillery::cli {

class Progress {
  public:
    // `what` names the work ("import"); `total` is the number of records expected, 0 when not
    // known (the count is then shown without bar or percentage).
    explicit Progress(std::string what, int64_t total = 0, bool quiet = false);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void setTotal(int64_t total) { m_total = total; }
    // `done` records so far. Cheap enough to call for every record: it draws at most five times
    // a second.
    void update(int64_t done);
    // Ends the line so that a message can follow on a line of its own; the next update draws again.
    void interrupt();
    // Draws the last count over the line still showing, if any, and ends it. After a message the
    // line is not drawn again: the message has the last word.
    void finish();
    bool visible() const { return m_visible; }

    // The line as it is drawn: "import  [############            ]  4500 of 9000 records  50%".
    static std::string line(std::string_view what, int64_t done, int64_t total);

  private:
    void draw();

    std::string m_what;
    int64_t m_total;
    int64_t m_done = 0;
    bool m_visible;
    bool m_lineOpen = false;
    std::chrono::steady_clock::time_point m_drawn{};
};

}  // namespace quillery::cli
