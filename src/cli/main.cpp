// quillery-cli: the batch companion of the catalogue window, for scripts, backups and tests.
#include <cstdio>
#include <string_view>

#include "cli/command.h"
#include "cli/commands.h"
#include "state/licence.h"

namespace {

using quillery::cli::Command;

// Every command with its usage, its summary for --help and its options for COMMAND --help.
const Command kCommands[] = {
    {"create", quillery::cli::runCreate, "create FILE.qly [--force]",
     "a new collection holding only its header record", "--force\treplace an existing FILE.qly"},
    {"check", quillery::cli::runCheck, "check FILE.qly [--repair]",
     "reads every record and key, says what it found; notes ISBNs whose check digit is wrong",
     "--repair\trebuild damaged keys"},
    {"export", quillery::cli::runExport, "export FILE.qly [--to FILE.csv] [--force] [--quiet]",
     "a comma-delimited copy of the collection",
     "--to FILE.csv\tthe file to write (default: FILE.qly with the extension .CSV)\n"
     "--force\treplace an existing FILE.csv\n"
     "--quiet\tno progress line on a terminal"},
    {"import", quillery::cli::runImport,
     "import FILE.csv [--to FILE.qly] [--force] [--quiet]\n"
     "   or: quillery-cli import FILE --from FORMAT [--to NEW.qly] [--dry-run] [--force] [--quiet]",
     "a new collection from a comma-delimited file, or with --from from another catalogue's export",
     "--to FILE.qly\tthe collection to make (default: FILE with the extension .QLY)\n"
     "--force\treplace an existing FILE.qly\n"
     "--quiet\tno progress line on a terminal\n"
     "--from FORMAT\tFILE is another catalogue's export: goodreads (library export CSV),\n"
     "\tlibrarything (tab-delimited or JSON), tellico (.tc or its XML, books), gcstar (.gcs,\n"
     "\tbooks), calibre (catalogue CSV), bibtex, or auto (recognised from the content). Prints\n"
     "\tthe mapping of the file's fields onto the book's and the account of its values; a\n"
     "\tvalue without a field of its own goes to the book's notes under its name. Of several\n"
     "\tauthors the first is the author, of several shelves or tags the first is the category;\n"
     "\tthe rest go to the notes\n"
     "--dry-run\twith --from: print the mapping and the account, write nothing"},
    {"list", quillery::cli::runList,
     "list FILE.qly [--by-author] [--filing library|codes] [--language-field NAME]",
     "the list the catalogue window shows",
     "--by-author\tin author order instead of title order\n"
     "--filing ORDER\tlibrary: as a librarian files (the locale's collation, case and accents second,\n"
     "\tnumbers by value, a leading article set aside); codes: by the keys' character codes. The\n"
     "\tdefault is the settings' Customize, Filing Order (codes when none)\n"
     "--language-field NAME\tlibrary filing: the field whose value names a title's language, by its\n"
     "\tname (custom1, custom2, category, ...), or none: the locale's language; only the leading\n"
     "\tarticles set aside follow it (\"Le Petit Prince\" under P when it says French). The default\n"
     "\tis the settings' Customize, Language of Titles"},
    {"find", quillery::cli::runFind, "find TEXT FILE.qly [--ignore-case] [--ignore-accents]",
     "the books Find lists, by their keys",
     "--ignore-case\tmatch TEXT whatever its letter case\n"
     "--ignore-accents\tmatch TEXT whatever accents either side carries (\"emile\" finds \"\u00c9mile\")\n"
     "--filing ORDER\tthe results in library filing (library) or by the keys' character codes (codes);\n"
     "\tdefault the settings'\n"
     "--language-field NAME\tthe field naming a title's language under library filing, as for list"},
    {"owns", quillery::cli::runOwns, "owns ISBN|TEXT FILE.qly",
     "the copies held of a book, where they stand and who has them; exit status 1 when none",
     "ISBN\tan ISBN-10 or ISBN-13 in any spelling (hyphens, blanks, =\"...\") finds the books whose\n"
     "\tISBN is the same number in any spelling\n"
     "TEXT\tanything else finds the books whose title and author hold each of its words, whatever\n"
     "\ttheir case, accents and punctuation"},
    {"duplicates", quillery::cli::runDuplicates, "duplicates FILE.qly",
     "groups of books that may be one book twice: one ISBN, or one title and author",
     "ISBN\tbooks whose ISBNs are one number in any spelling (0261102214 and 978-0-261-10221-7)\n"
     "title\tbooks whose title and author are the same once case, accents and punctuation are left\n"
     "\tout, when one of them has no ISBN; words are not moved: \"The Hobbit\" and \"Hobbit, The\"\n"
     "\tstay apart"},
    {"report", quillery::cli::runReport,
     "report NAME FILE.qly --pdf OUT.pdf [--from N] [--to M] [--paper SIZE] [--start-at N] [--barcode FIELD] "
     "[--force] [--quiet]\n"
     "   or: quillery-cli report --list\n"
     "   or: quillery-cli report custom FILE.qly --pdf OUT.pdf [--fields NAME,...] [--notes] [--sort "
     "CAPTION]\n"
     "                   [--from VALUE] [--to VALUE] [--paper SIZE] [--quiet]",
     "a report or label sheet of the Reports and Labels menus as a PDF file",
     "--pdf OUT.pdf\tthe PDF file to write\n"
     "--force\twhen OUT.pdf is a link, write the file it names\n"
     "--from N\tthe first page to write (default 1)\n"
     "--to M\tthe last page to write (default the last)\n"
     "--paper SIZE\tletter (default), legal, tabloid, a3 or a4\n"
     "--start-at N\tlabel sheets: the first book goes to label N of the first sheet\n"
     "--barcode FIELD\tlabel sheets: a barcode on every label: isbn for the ISBN as an EAN-13 (with its\n"
     "\tadd-on where there is room), or another text field (location, custom1, ...) as a Code 128\n"
     "--filing ORDER\tthe order of the books: library (as the list files them under Customize, Filing\n"
     "\tOrder, library filing) or codes (by the character codes of the keys); default the settings'\n"
     "--language-field NAME\tthe field naming a title's language under library filing, as for list\n"
     "--list\tthe reports by name, with their menu items\n"
     "--quiet\tno progress line on a terminal\n"
     "custom\tNAME custom, the custom report, also takes the choices of its options window;\n"
     "\t--from and --to then bound the values of its sort field (default 0 and zzzzzzzzzzzz, any case):\n"
     "--fields NAME,...\tthe fields to print: title, author, location, edition, category, review, rating,\n"
     "\tisbn, condition, publisher, length, value, publish-date, print-date, custom1, custom2\n"
     "--notes\tprint the notes of each book\n"
     "--sort CAPTION\tthe caption of the field to sort by (default: the order the books are stored in)"},
};

// The whole argument must match, so "--help=list" or "-help" is not a request for help. The views
// compare by content, which lets main pass both argv[1] and the strings of Args.
bool isHelp(std::string_view a) { return a == "--help" || a == "-h"; }

}  // namespace

// Picks the command by its name in argv[1] and hands it the arguments after that name. What the
// command returns becomes the exit status, except for 2, by which a command says that its
// arguments were wrong: main answers that with the command's usage. For "list a.qly b.qly",
// readOptions finds no free operand for b.qly, runList returns 2 and the usage of list follows.
int main(int argc, char** argv) {
    using namespace quillery::cli;
    // Must come before argv[1] is read: without arguments that pointer is null, and a string_view
    // cannot be built from null.
    if (argc < 2) return usageError(kCommands);
    const std::string_view first = argv[1];
    // Help that was asked for is a result, so it goes to standard output with status 0, and a
    // script can page or capture it.
    if (isHelp(first)) {
        printHelp(stdout, kCommands);
        return 0;
    }
    // Recognised only as the first argument. After a command's name it is an argument like the
    // others: "list --version" is refused by readOptions as an unknown option.
    if (first == "--version") {
        // No line end is added after the notice, so the output ends exactly as the notice does.
        std::printf("quillery-cli %s\n%s", version(), quillery::state::kLicenceNotice);
        return 0;
    }
    // The names are tried in table order and a match returns from inside the loop, so the code
    // after it runs only when no name fits. A new command therefore needs just its entry in
    // kCommands, under a name not used above it.
    for (const Command& c : kCommands) {
        // The match is exact, with letter case: neither "List" nor "dup" finds a command.
        if (first != c.name) continue;
        // argc is at least 2 here, so the range is valid. For a bare "quillery-cli list" it is
        // empty, and the command itself decides what missing arguments mean.
        const Args args(argv + 2, argv + argc);
        // All arguments are searched before the command runs, so "create new.qly --help" prints
        // the help and creates nothing. The search does not tell options from values or operands:
        // "find -h books.qly" also prints the help of find instead of looking for the text "-h".
        for (const auto& a : args) {
            if (isHelp(a)) {
                printCommandHelp(stdout, c);
                return 0;
            }
        }
        // For report and import --from this call waits for the helper program and returns its exit
        // status, so a 2 from there leads to the usage just as one from a command run in this
        // process does.
        const int status = c.run(args);
        // A command must keep 2 for wrong arguments. Other results pass unchanged, such as the 1
        // of find when nothing matches or the file cannot be read, and then no usage hides the
        // command's own message.
        return status == 2 ? usageError(c) : status;
    }
    // Uses argv[1] and not the view, because %s needs text that ends in a null character, which a
    // string_view does not promise in general.
    std::fprintf(stderr, "quillery-cli: unknown command '%s'\n", argv[1]);
    return usageError(kCommands);
}
