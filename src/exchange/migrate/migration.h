// The import of another catalogue's file into a new collection: the file read and its format
// recognised, a dry run that builds every book and writes nothing, and the import itself through
// the comma-delimited import's build beside the target (CsvImport with another BookSource).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/book_source.h"
#include "exchange/conversion_ui.h"
#include "exchange/csv_import.h"
#include "exchange/migrate/book_builder.h"
#include "exchange/migrate/catalogue_format.h"
#include "exchange/migrate/source_file.h"

namespace quillery::migrate {

class Migration {
  public:
    // Reads `path` and finds its format: `formatName` is a --from name or "auto". "" when the books
    // are read; otherwise the message: the file cannot be read, is of none of the formats (or not
    // of the one named, with what it looks like instead), or its content is broken (where).
    std::string open(const std::string& path, std::string_view formatName,
                     const dialogs::Wording& words = dialogs::english());

    const CatalogueFormat& format() const { return *m_format; }
    const SourceFile& file() const { return m_file; }
    const SourceCatalogue& catalogue() const { return m_catalogue; }

    // The builder of the books for `target` (its picture folder) before any book is built.
    BookBuilder builder(const std::string& target) const;
    // Every book built as the import would build it, nothing written: the account and the mapping.
    BookBuilder dryRun(const std::string& target) const;
    // Saves the pictures the file carries in pictureFolder(target). "" or the message.
    std::string savePictures(const std::string& target,
                             const dialogs::Wording& words = dialogs::english()) const;

  private:
    SourceFile m_file;
    SourceCatalogue m_catalogue;
    const CatalogueFormat* m_format = nullptr;
};

// Where the pictures of an import into `target` are saved: beside it, named after it
// ("/data/lib.qly" gives "/data/lib-pictures"), as an absolute path.
std::string pictureFolder(const std::string& target);

// The message for a --from name that is none of formatNames().
std::string unknownFormatMessage(std::string_view name, const dialogs::Wording& words = dialogs::english());

// The mapping a dry run or an import used, one line per name of the file's values: the name, how
// many values it had, and where they went ("  My Review     12  Notes, as \"My Review: ...\"").
std::string mappingText(const BookBuilder& builder);

// The records of a migration as the collection import takes them: a header record, then each book
// as `builder` makes it.
class MigratedBooks : public exchange::BookSource {
  public:
    MigratedBooks(const Migration& migration, BookBuilder& builder)
        : m_migration(migration), m_builder(builder) {}

    records::Status open(const std::string&) override;
    records::Status next(store::BookRecord& book) override;
    void close() override {}
    std::vector<std::string> doneNotes(const std::string&, const exchange::Wording&) const override {
        return {};
    }

  private:
    const Migration& m_migration;
    BookBuilder& m_builder;
    size_t m_next = 0;
    bool m_headerDone = false;
};

// Starts `job` (a CsvImport over MigratedBooks of `migration`) into `target`, then saves the
// pictures the file carries, before any book is written. Nothing when the books are ready to be
// copied; the result when the import ended here: refused or cancelled at the start, or Failed
// because a picture could not be saved (said through `ui`, the target left as it was).
std::optional<exchange::ConversionResult> startImport(exchange::CsvImport& job, const Migration& migration,
                                                      const std::string& target, exchange::ConversionUi& ui);

// The whole import into `target`: startImport(), then the collection built beside it and renamed
// into place, with the questions and messages of the comma-delimited import. `builder` (from
// migration.builder(target)) holds the account afterwards.
exchange::ConversionResult importMigration(const Migration& migration, const std::string& target,
                                           BookBuilder& builder, exchange::ConversionUi& ui);

}  // namespace quillery::migrate
