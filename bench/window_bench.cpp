// The catalogue window on large collections, as a user meets it: the real window on the real widgets
// (offscreen unless QT_QPA_PLATFORM says otherwise), driven by the scripted user, timed from the
// user's action until the window waits for the next one (its events handled and its widgets
// painted). Each figure is reported with the min, median and max over its runs, and the peak
// memory of the process during that benchmark.
//
// `window_bench [benchmark options] COLLECTION...`: every collection named (made by
// make_collection) gets its own set of benchmarks, named by its number of books.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_window.h"
#include "catalogue/catalogue_window_decl.h"
#include "catalogue/core/catalogue_state.h"
#include "catalogue/core/controls.h"
#include "custom/custom_options_window.h"
#include "platform/records/keyed_file.h"
#include "platform/ui/script.h"
#include "state/program_state.h"
#include "store/book_record.h"

using namespace quillery;
using ui::User;

namespace {

using Clock = std::chrono::steady_clock;

const char* const kCatalogueTitle = "'Quillery - Vellum'*";
const char* const kFindTitle = "Find Matching Entries";
const char* const kOptionsTitle = "Set Custom Report Options";
constexpr int kFindText = 2, kFindOk = 4;  // the find dialog's text field and OK button

// The peak memory of the process starts again from what it holds now.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The most memory the process has held since the last reset, in MiB (VmHWM).
double peakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    return 0;
}

// Times of one kind of action, each from the user's action to the window's next wait.
class Samples {
  public:
    explicit Samples(benchmark::State& state) : m_state(state) {}
    void start() { m_start = Clock::now(); }
    bool started() const { return m_start != Clock::time_point(); }
    // Ends the action started last: its time is the iteration's.
    void stop() {
        const double seconds = std::chrono::duration<double>(Clock::now() - m_start).count();
        m_state.SetIterationTime(seconds);
        m_seconds.push_back(seconds);
        m_start = {};
    }
    // Another action, while the benchmark wants one.
    bool more() { return m_state.KeepRunning(); }
    void report() {
        std::vector<double> s = m_seconds;
        if (s.empty()) return;
        std::sort(s.begin(), s.end());
        m_state.counters["min_ms"] = s.front() * 1e3;
        m_state.counters["median_ms"] = s[s.size() / 2] * 1e3;
        m_state.counters["max_ms"] = s.back() * 1e3;
        m_state.counters["peak_MiB"] = peakMemoryMiB();
    }

  private:
    benchmark::State& m_state;
    Clock::time_point m_start;
    std::vector<double> m_seconds;
};

// A run of the program's catalogue window on one collection, with a settings file of its own.
class WindowRun {
  public:
    explicit WindowRun(const std::string& collection) {
        m_folder =
            std::filesystem::temp_directory_path() / ("qly-window-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        m_options.settingsFile = (m_folder / "quillery.ini").string();
        m_options.collection = collection;
    }
    ~WindowRun() { std::filesystem::remove_all(m_folder); }
    catalogue::CatalogueWindowOptions& options() { return m_options; }
    state::ProgramState& state() { return m_state; }
    void run(ui::Script& script) { catalogue::catalogueWindow(m_state, script, m_options); }

  private:
    std::filesystem::path m_folder;
    catalogue::CatalogueWindowOptions m_options;
    state::ProgramState m_state;
};

// Splash click to first paint: each run starts the window anew.
void firstPaint(benchmark::State& state, const std::string& collection) {
    resetPeakMemory();
    Samples samples(state);
    while (samples.more()) {
        WindowRun run(collection);
        ui::Script script;
        script.on("Quillery", [&](User& u) {
            samples.start();
            u.key(ui::kMouseLeft);
        });
        script.on(kCatalogueTitle, [&](User& u) {
            samples.stop();
            u.choose(catalogue::kFileExit);
        });
        run.run(script);
    }
    samples.report();
}

// A window opened once, then `act` done again and again on the catalogue window, each time timed
// until the window waits. `act` may lead through other windows: it then queues their steps and
// starts the time itself where the user's action is.
using Act = std::function<void(ui::Script& script, User& u, Samples& samples, int i,
                               const state::ProgramState& program)>;

// The row of the title's caption among the sort fields the custom report options offer.
int titleSortField(const state::ProgramState& state) {
    const auto& fields = state.fieldQueue;
    return int(std::find(fields.begin(), fields.end(), std::string(state.field(1))) - fields.begin());
}

void repeatedAction(benchmark::State& state, const std::string& collection, const Act& act) {
    WindowRun run(collection);
    run.options().splash = false;
    Samples samples(state);
    ui::Script script;
    int i = 0;
    std::function<void(User&)> step = [&](User& u) {
        if (samples.started()) samples.stop();
        if (i == 0) resetPeakMemory();  // the opening is firstPaint's
        if (!samples.more()) {
            u.choose(catalogue::kFileExit);
            return;
        }
        act(script, u, samples, i++, run.state());
        script.on(kCatalogueTitle, step);  // after the steps of the windows `act` opens
    };
    script.on(kCatalogueTitle, step);
    run.run(script);
    samples.report();
}

void tabSwitch(benchmark::State& state, const std::string& collection) {
    // All books, a category, another category, all books again ...
    const int tabs[] = {catalogue::kFirstCategoryTab, catalogue::kFirstCategoryTab + 1, catalogue::kAllTab};
    repeatedAction(state, collection,
                   [&](ui::Script&, User& u, Samples& samples, int i, const state::ProgramState&) {
                       samples.start();
                       u.pickTab(tabs[i % 3]);
                   });
}

void orderSwitch(benchmark::State& state, const std::string& collection) {
    repeatedAction(state, collection,
                   [](ui::Script&, User& u, Samples& samples, int, const state::ProgramState&) {
                       samples.start();
                       u.press(catalogue::kSortByAuthor);
                   });
}

// Find of a word no made-up book holds: every book is searched, and the user is told so.
void findWord(benchmark::State& state, const std::string& collection) {
    repeatedAction(state, collection,
                   [](ui::Script& script, User& u, Samples& samples, int, const state::ProgramState&) {
                       u.choose(catalogue::kBookFind);
                       script.answerMessage(dialogs::kOk, "Find Matching Book Entries");
                       script.on(kFindTitle, [&samples](User& find) {
                           find.type(kFindText, "Lighthouse");
                           samples.start();
                           find.press(kFindOk);
                       });
                   });
}

// A save of the shown book with its title typed again: a new version of the same book.
void saveBook(benchmark::State& state, const std::string& collection) {
    repeatedAction(state, collection,
                   [](ui::Script& script, User& u, Samples& samples, int, const state::ProgramState&) {
                       u.type(catalogue::kFieldTitle, u.text(catalogue::kFieldTitle));
                       script.on(kCatalogueTitle, [&samples](User& typed) {
                           samples.start();
                           typed.press(catalogue::kSaveButton);
                       });
                   });
}

// The custom report options: picking the title as the sort field builds its value list.
void titleValueList(benchmark::State& state, const std::string& collection) {
    repeatedAction(
        state, collection,
        [](ui::Script& script, User& u, Samples& samples, int, const state::ProgramState& program) {
            u.choose(catalogue::kCustomReport);
            script.on(kOptionsTitle, [&samples, &program](User& options) {
                samples.start();
                options.pick(custom::kCustomKey, titleSortField(program));
            });
            script.on(kOptionsTitle, [&samples](User& options) {
                samples.stop();
                options.press(custom::kOptionsCancel);
            });
        });
}

// One session of a user: the window opened, then each action above once, the whole timed. Run first
// in a process of its own, its peak memory is the program's with that collection.
void session(benchmark::State& state, const std::string& collection) {
    Samples samples(state);
    while (samples.more()) {
        WindowRun run(collection);
        run.options().splash = false;
        ui::Script script;
        auto pickTab = [](int tab) { return [tab](User& u) { u.pickTab(tab); }; };
        auto press = [](int control) { return [control](User& u) { u.press(control); }; };
        auto choose = [](int item) { return [item](User& u) { u.choose(item); }; };
        script.on(kCatalogueTitle, pickTab(catalogue::kFirstCategoryTab))
            .on(kCatalogueTitle, pickTab(catalogue::kAllTab))
            .on(kCatalogueTitle, press(catalogue::kSortByAuthor))
            .on(kCatalogueTitle, press(catalogue::kSortByAuthor))
            .on(kCatalogueTitle, choose(catalogue::kBookFind))
            .on(kFindTitle,
                [](User& find) {
                    find.type(kFindText, "Lighthouse");
                    find.press(kFindOk);
                })
            .on(kCatalogueTitle, choose(catalogue::kCustomReport))
            .on(kOptionsTitle,
                [&run](User& options) { options.pick(custom::kCustomKey, titleSortField(run.state())); })
            .on(kOptionsTitle, press(custom::kOptionsCancel))
            .on(kCatalogueTitle, choose(catalogue::kFileExit));
        script.answerMessage(dialogs::kOk, "Find Matching Book Entries");
        samples.start();
        run.run(script);
        samples.stop();
    }
    samples.report();
}

// A letter typed into a field, timed from the key until the field has taken it. The author field
// completes what is typed from every author: a letter no author starts with, as here, makes it look
// at them all (a made-up collection holds a few thousand authors; each name is one row). The same
// letter typed into the title, which completes nothing, is its reference.
void keystrokeInto(benchmark::State& state, const std::string& collection, int field) {
    repeatedAction(state, collection,
                   [field](ui::Script&, User& u, Samples& samples, int, const state::ProgramState&) {
                       u.window().focus(field);
                       QWidget* entry = QApplication::focusWidget();
                       if (auto* combo = qobject_cast<QComboBox*>(entry); combo && combo->lineEdit())
                           entry = combo->lineEdit();
                       if (!entry) return;
                       // Typed over the whole text, so that every letter starts a completion of its own.
                       QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
                       QApplication::sendEvent(entry, &selectAll);
                       QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
                       QKeyEvent release(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
                       samples.start();
                       QApplication::sendEvent(entry, &press);
                       QApplication::sendEvent(entry, &release);
                       QApplication::processEvents();
                       samples.stop();
                   });
}

void authorKeystroke(benchmark::State& state, const std::string& collection) {
    keystrokeInto(state, collection, catalogue::kFieldAuthor);
}

void titleKeystroke(benchmark::State& state, const std::string& collection) {
    keystrokeInto(state, collection, catalogue::kFieldTitle);
}

int64_t booksIn(const std::string& path) {
    store::BookRecord rec;
    records::KeyedFile f(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    f.setName(path);
    if (f.open(records::kReadOnly | records::kDenyNone) != 0) return -1;
    return f.records() - 1;
}

void registerFor(const std::string& collection) {
    const int64_t books = booksIn(collection);
    if (books < 0) {
        std::fprintf(stderr, "window_bench: %s is not a collection\n", collection.c_str());
        std::exit(2);
    }
    const std::string at = "/books:" + std::to_string(books);
    using Bench = void (*)(benchmark::State&, const std::string&);
    const struct {
        const char* name;
        Bench run;
        int runs;
    } benches[] = {
        {"Session", session, 1},
        {"FirstPaint", firstPaint, 5},
        {"TabSwitch", tabSwitch, 9},
        {"OrderSwitch", orderSwitch, 6},
        {"FindLighthouse", findWord, 5},
        {"SaveBook", saveBook, 9},
        {"TitleValueList", titleValueList, 5},
        {"AuthorKeystroke", authorKeystroke, 9},
        {"TitleKeystroke", titleKeystroke, 9},
    };
    for (const auto& b : benches) {
        benchmark::RegisterBenchmark((std::string(b.name) + at).c_str(), b.run, collection)
            ->UseManualTime()
            ->Iterations(b.runs)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // What benchmark options are left are the collections.
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_bench [benchmark options] COLLECTION...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) registerFor(std::filesystem::absolute(argv[i]).string());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
