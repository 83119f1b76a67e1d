// Reading, recognising, the dry run and the import.
#include "exchange/migrate/migration.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "exchange/csv_import.h"
#include "platform/files/file_io.h"
#include "platform/records/status.h"
#include "store/header_record.h"

namespace quillery::migrate {

namespace {

// Carries another catalogue's file from its path to a new collection. Migration::open() loads the
// file, picks the format and fills the catalogue; the other Migration methods only read what it
// left, so it has to succeed first. A dry run and an import both pass the same source books
// through a BookBuilder, which gathers the account that mappingText() prints. For an import,
// MigratedBooks hands the built books one at a time to a CsvImport job, after startImport() has
// saved the pictures.
std::string knownNames() {
    std::string names;
    for (std::string_view n : formatNames()) {
        if (!names.empty()) names += ", ";
        names += n;
    }
    return names;
}

}  // namespace

std::string unknownFormatMessage(std::string_view name, const dialogs::Wording& words) {
    return words.say("Error: unknown format '%1'; the formats known are %2",
                     {std::string(name), knownNames()});
}

std::string Migration::open(const std::string& path, std::string_view formatName,
                            const dialogs::Wording& words) {
    // Results of an earlier open() are dropped first, so an early return leaves no format and no
    // books of the previous file.
    m_format = nullptr;
    m_catalogue = SourceCatalogue();
    // The name is checked before the file is touched, so a mistyped one is reported even when the
    // path is wrong too.
    if (!knownFormatName(formatName)) return unknownFormatMessage(formatName, words);
    if (std::string error = loadSourceFile(path, m_file, words); !error.empty()) return error;
    m_format = detectFormat(m_file, formatName);
    if (!m_format) {
        if (m_file.archive)
            return words.say(
                "Error: %1 is a zip archive without tellico.xml, not a collection this import reads", {path});
        if (formatName == "auto")
            return words.say("Error: %1 is not an export this import knows (%2)", {path, knownNames()});
        // Two rows can share a name, and the first one's title is used: for "librarything" that is
        // the tab-delimited export.
        std::string title;
        for (const CatalogueFormat& f : catalogueFormats())
            if (f.name == formatName && title.empty()) title = f.title;
        // A second look under "auto" finds what the file is instead. With "goodreads" given for a
        // file that only the GCstar row recognises, the message suggests --from gcstar.
        if (const CatalogueFormat* other = detectFormat(m_file, "auto"))
            return words.say("Error: %1 is not a %2 file; it reads as a %3 (--from %4)",
                             {path, title, std::string(other->title), std::string(other->name)});
        return words.say("Error: %1 is not a %2 file", {path, title});
    }
    // On a reader's error the format stays set and the catalogue may hold part of the books, so
    // callers go by the returned message.
    if (std::string error = m_format->read(m_file, m_catalogue, words); !error.empty()) return error;
    return {};
}

BookBuilder Migration::builder(const std::string& target) const {
    // Dereferences m_format, which is null until open() has recognised a file.
    return BookBuilder(m_format->mapping, pictureFolder(target), m_catalogue.pictures);
}

BookBuilder Migration::dryRun(const std::string& target) const {
    BookBuilder b = builder(target);
    store::BookRecord book;
    // One record is reused for every book because its content is not kept; what matters is the
    // account growing in `b`.
    for (const SourceBook& source : m_catalogue.books) b.build(source, book);
    return b;
}

std::string Migration::savePictures(const std::string& target, const dialogs::Wording& words) const {
    // Without pictures no folder is made beside the target.
    if (m_catalogue.pictures.empty()) return {};
    const std::string folder = pictureFolder(target);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return words.say("Error: %1: the folder for the pictures cannot be made: %2", {folder, ec.message()});
    for (const SourcePicture& p : m_catalogue.pictures) {
        // A picture's name is a file name of its own: nothing may climb out of the folder.
        if (p.name.empty() || p.name.find('/') != std::string::npos || p.name == "." || p.name == "..")
            continue;
        const std::string path = folder + "/" + p.name;
        // A file of the same name is overwritten, so of two pictures with one name the later
        // stays.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool written = fd >= 0 && files::writeAll(fd, p.bytes);
        // errno is kept before close() can change it; a failed open() is reported through it as
        // well.
        const int error = errno;
        // The descriptor is closed even after a failed write, but a close error is reported only
        // when the write succeeded. Otherwise the write's own error is the one to tell.
        if (fd >= 0 && ::close(fd) != 0 && written)
            return words.say("Error: %1: %2", {path, words.systemError(errno)});
        if (!written)
            return words.say("Error: %1: the picture cannot be written: %2",
                             {path, words.systemError(error)});
    }
    return {};
}

std::string pictureFolder(const std::string& target) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(target, ec);
    if (ec) p = target;
    // stem() drops only the last extension: "my.books.qly" gives "my.books-pictures". Targets that
    // differ only in extension share a folder.
    return (p.parent_path() / (p.stem().string() + "-pictures")).string();
}

std::string mappingText(const BookBuilder& builder) {
    size_t width = 0;
    // The width is the longest name's size in bytes, unused names included, so the subtraction
    // below cannot wrap round.
    for (const NameUse& u : builder.names()) width = std::max(width, u.name.size());
    std::string out;
    for (const NameUse& u : builder.names()) {
        if (u.values == 0) continue;
        char count[32];
        std::snprintf(count, sizeof count, "%8lld", static_cast<long long>(u.values));
        out += "  " + u.name + std::string(width - u.name.size(), ' ') + count + "  " + destinationText(u) +
               "\n";
    }
    return out;
}

// Rewinds to the header record; the path is ignored because the books are already in memory.
records::Status MigratedBooks::open(const std::string&) {
    m_next = 0;
    m_headerDone = false;
    return {};
}

// For two books, the first call gives the header, the next two the books, and the fourth
// kRecordNotAvailable, which marks the end.
records::Status MigratedBooks::next(store::BookRecord& book) {
    if (!m_headerDone) {
        store::makeHeaderRecord(book);
        m_headerDone = true;
        return {};
    }
    const std::vector<SourceBook>& books = m_migration.catalogue().books;
    if (m_next >= books.size()) return records::Status::error(records::kRecordNotAvailable);
    m_builder.build(books[m_next++], book);
    return {};
}

std::optional<exchange::ConversionResult> startImport(exchange::CsvImport& job, const Migration& migration,
                                                      const std::string& target, exchange::ConversionUi& ui) {
    if (!job.start(migration.file().path, target)) return job.result();
    if (const std::string error = migration.savePictures(target, ui.wording()); !error.empty()) {
        ui.message(error);
        // The job has already started, so it is stopped before its result is taken; the outcome is
        // then set to Failed whatever the job recorded.
        job.stop();
        exchange::ConversionResult failed = job.result();
        failed.outcome = exchange::ConversionResult::Outcome::Failed;
        return failed;
    }
    return std::nullopt;
}

exchange::ConversionResult importMigration(const Migration& migration, const std::string& target,
                                           BookBuilder& builder, exchange::ConversionUi& ui) {
    // Declared before `job`, which draws on it, and so destroyed after it.
    MigratedBooks books(migration, builder);
    exchange::CsvImport job(ui, books);
    if (const auto ended = startImport(job, migration, target, ui)) return *ended;
    // The work happens in step() itself, which returns false once there is nothing more to do.
    while (job.step()) {
    }
    return job.result();
}

}  // namespace quillery::migrate
