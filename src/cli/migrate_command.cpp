// quillery-cli import FILE --from FORMAT: another catalogue's export to a new collection, through
// the window's own import of such files; --dry-run prints what the import would do and writes
// nothing.
#include <cstdio>

#include "cli/commands.h"
#include "cli/conversion_command.h"
#include "exchange/migrate/migration.h"
#include "exchange/target_name.h"

namespace quillery::cli {

namespace {

// The mapping and the account, on standard output.
void printAccount(const migrate::Migration& migration, const migrate::BookBuilder& builder) {
    // The title is copied into a temporary string to get a C string for %s; the temporary lives
    // until printf returns.
    std::printf("%s: %s\n", migration.file().path.c_str(), std::string(migration.format().title).c_str());
    std::printf("%s", migrate::mappingText(builder).c_str());
    std::printf("%s\n", migrate::accountText(builder.account()).c_str());
    // Each dropped value goes to standard error, so redirecting standard output keeps the mapping
    // and the account without these warnings.
    for (const std::string& d : builder.dropped())
        std::fprintf(stderr, "Dropped, the notes of the book being full: %s\n", d.c_str());
}

}  // namespace

int runMigration(const Args& args) {
    ConversionArgs parsed;
    if (!parseConversionArgs(args, true, parsed)) return 2;
    const std::string &source = parsed.source, &from = parsed.from;
    std::string target = parsed.target;
    // Checked before the file is opened. The status is 1 and not 2, so main does not print the
    // usage after this message.
    if (!migrate::knownFormatName(from)) {
        std::fprintf(stderr, "%s\n", migrate::unknownFormatMessage(from).c_str());
        return 1;
    }
    // Settled before the dry run branches off, so that a dry run names the same file a real import
    // would make.
    if (target.empty()) target = exchange::targetName(source, exchange::kCollectionExtension);

    migrate::Migration migration;
    if (const std::string error = migration.open(source, from); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (parsed.dryRun) {
        printAccount(migration, migration.dryRun(target));
        std::printf("Dry run: nothing written; the import would make %s\n", target.c_str());
        return 0;
    }
    migrate::BookBuilder builder = migration.builder(target);
    Progress progress("import", 0, parsed.quiet);
    // One step more than there are books, so the last book does not yet fill the bar: with 99
    // books the total is 100, and a count of 99 shows 99%.
    progress.setTotal(int64_t(migration.catalogue().books.size()) + 1);
    TerminalUi ui(parsed.force, progress);
    const exchange::ConversionResult r = migrate::importMigration(migration, target, builder, ui);
    // The account is printed only for an import that was completed; any other outcome ends here
    // with status 1.
    if (r.outcome != exchange::ConversionResult::Outcome::Done) return 1;
    printAccount(migration, builder);
    std::printf("%s: %lld books\n", target.c_str(), static_cast<long long>(builder.account().books));
    return 0;
}

}  // namespace quillery::cli
