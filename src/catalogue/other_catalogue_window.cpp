// The import from another catalogue: its window's declaration and the procedure that runs it.
#include "catalogue/other_catalogue_window.h"

#include <filesystem>
#include <vector>

#include "catalogue/conversion_window.h"
#include "exchange/csv_import.h"
#include "exchange/migrate/migration.h"
#include "exchange/target_name.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

// Turns another catalogue's export into a new collection, first as a dry run and then for real.
// importFromOtherCatalogue() asks for the file, opens it and hands the dry run to confirmImport(),
// which shows where the values would go; only after Build does it make the builder for the real
// run and start the conversion job under the progress window. A way out before the job is done
// returns an empty string, and the target path comes back only for the outcome Done.
enum : int { kFormatPrompt = 1, kMappingPrompt = 3 };

// The two prompts take 1 and 3, the numbers that the header's enum leaves free. The format, the
// list and the account are empty here and are filled by confirmImport() once the window is open.
constexpr ControlDecl kOtherCatalogueControls[] = {
    {.number = kFormatPrompt, .kind = Kind::Text, .at = {8, 8, 0, 0}, .text = "Format:"},
    {.number = kOtherFormat, .kind = Kind::Text, .at = {40, 8, 300, 10}, .text = ""},
    {.number = kMappingPrompt,
     .kind = Kind::Text,
     .at = {8, 24, 0, 0},
     .text = "Each field of the file, its values and where they go:"},
    {.number = kOtherMapping, .kind = Kind::List, .at = {8, 34, 332, 150}},
    {.number = kOtherAccount, .kind = Kind::Text, .at = {8, 190, 332, 10}, .text = ""},
    {.number = kOtherBuild,
     .kind = Kind::Button,
     .at = {210, 208, 60, 14},
     .text = "Build",
     .flags = kDefault},
    {.number = kOtherCancel, .kind = Kind::Button, .at = {280, 208, 60, 14}, .text = "Cancel"},
};

constexpr WindowDecl kOtherCatalogueWindow{.title = kOtherCatalogueTitle,
                                           .at = {0, 0, 348, 230},
                                           .icon = "book.ico",
                                           .flags = kCentre,
                                           .controls = kOtherCatalogueControls};

// Our field `field` as the window calls it: the fields with a caption by their caption in force (as
// the user renamed it), the others by what they hold, worded by `words`. A field's own name is its
// default caption when it has one.
std::string shownFieldName(const state::ProgramState& state, migrate::BookField field,
                           const dialogs::Wording& words) {
    const std::string name(migrate::bookField(field).name);
    // Captions are numbered from 1, kDefaultCaptions is indexed from 0. Matching on the default
    // caption finds the field's number even after the user has renamed it; a caption that is now
    // empty is passed over, and the field falls back to its wording below.
    for (int n = 1; n <= state::kCaptionCount; ++n)
        if (state::kDefaultCaptions[size_t(n - 1)] == name && !state.field(n).empty())
            return std::string(state.field(n));
    return words.say(name.c_str(), {});
}

// The window over the dry run: true when the user pressed Build.
bool confirmImport(const state::ProgramState& state, const migrate::Migration& migration,
                   const migrate::BookBuilder& dry, const dialogs::Wording& words) {
    // Holds references to `state` and `words`, so it must not be kept beyond this call.
    const migrate::FieldNaming naming = [&](migrate::BookField f) { return shownFieldName(state, f, words); };
    std::vector<std::string> rows;
    // A name that came without a value gets no row. In English, a name "Shelf" with 12 values
    // reads "Shelf (12): " followed by its destination.
    for (const migrate::NameUse& u : dry.names())
        if (u.values > 0)
            rows.push_back(words.say("%1 (%2): %3", {u.name, std::to_string(u.values),
                                                     migrate::destinationText(u, words, naming)}));
    Window w(kOtherCatalogueWindow);
    w.open();
    const std::string file = std::filesystem::path(migration.file().path).filename().string();
    w.setText(kOtherFormat, words.say("%1, in %2", {std::string(migration.format().title), file}));
    w.setText(kOtherAccount, migrate::accountText(dry.account(), words));
    w.setListSource(kOtherMapping, ListSource::over(rows, [](const std::string& r) { return r; }));
    // Stays false unless Build is pressed, so Cancel and closing the window by other means both
    // count as no.
    bool build = false;
    while (auto e = w.accept()) {
        if (e->type != Event::Accepted) continue;
        if (e->control == kOtherBuild) build = true;
        if (e->control == kOtherBuild || e->control == kOtherCancel) w.close();
    }
    return build;
}

}  // namespace

std::string importFromOtherCatalogue(state::ProgramState& state, dialogs::DialogService& dialogs) {
    const auto chosen =
        dialogs.openFile({.title = "Select the Export of Another Catalogue",
                          .filter = "Catalogue Exports|*.CSV;*.TSV;*.TXT;*.JSON;*.TC;*.XML;*.GCS;"
                                    "*.BIB|ALL|*.*",
                          .initial = state.sourceName.str(),
                          .folder = dialogs::folderOf(state.collectionPath.str())});
    if (!chosen) return {};
    // Set before the file has been opened, so the next file dialog starts from this choice even if
    // the import fails or is cancelled.
    state.sourceName = *chosen;
    ConversionWindowUi ui(dialogs, false);
    migrate::Migration migration;
    // An empty string from open() means success; otherwise it is the text to show the user.
    if (const std::string error = migration.open(*chosen, "auto", ui.wording()); !error.empty()) {
        ui.message(error);
        return {};
    }
    // The steps below use this string and not state.targetName, which holds only as much of a path
    // as fits in it.
    const std::string target = exchange::targetName(*chosen, exchange::kCollectionExtension);
    state.targetName = target;
    if (!confirmImport(state, migration, migration.dryRun(target), ui.wording())) return {};

    migrate::BookBuilder builder = migration.builder(target);
    // The books refer to the migration and the builder, and the job is given the books. Declared
    // in this order, they are destroyed in reverse, so the job goes before what it works on.
    migrate::MigratedBooks books(migration, builder);
    exchange::CsvImport job(ui, books);
    // True means stop here, the reverse of CsvImport::start() in importCsv(), where false does.
    if (migrate::startImport(job, migration, target, ui)) return {};  // it ended there, and has said why
    runProgressWindow(kImportProgressWindow, job);
    // The progress window also returns after a job that did not finish, so the outcome decides
    // whether there is a collection to open.
    if (job.result().outcome != exchange::ConversionResult::Outcome::Done) return {};
    // Shortened notes do not make the import fail: the user is told and the target is still
    // returned. The number of books is passed twice, once to choose the wording and once as the
    // text for %2.
    if (!builder.dropped().empty())
        // The English says "books" for one book too.
        ui.message(ui.wording().count("%1: the notes of %2 books were too long to keep every value.",
                                      "%1: the notes of %2 books were too long to keep every value.",
                                      int64_t(builder.dropped().size()),
                                      {migrate::accountText(builder.account(), ui.wording()),
                                       std::to_string(builder.dropped().size())}));
    return target;
}

}  // namespace quillery::catalogue
