// TOCSV without its window: open, copy record by record through ASSIGNRECORD, close.
#include "exchange/convert_to_csv.h"

#include <filesystem>
#include <span>

#include "exchange/assign_record.h"
#include "exchange/csv_writer.h"
#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"

namespace quillery::exchange {

namespace {

ConversionResult failed(ConversionUi& ui, int64_t count) {
    ConversionResult r{ConversionResult::Outcome::Failed, records::errorCode(), count};
    ui.message(errorMessage());
    return r;
}

}  // namespace

ConversionResult convertToCsv(const std::string& source, const std::string& target, ConversionUi& ui) {
    const records::FileDecl& decl = store::bookFileDecl();
    store::BookRecord in;
    store::BookRecord csv;
    records::KeyedFile file(decl, std::span<char>(in.image(), store::kRecordSize));
    file.setName(source);
    if (file.open(records::kReadOnly | records::kDenyWrite) != 0) return failed(ui, 0);
    if (file.set() != 0) {
        // Reported before the close, which could put another error in place of the one from set().
        ConversionResult r = failed(ui, 0);
        (void)file.close();
        return r;
    }
    std::error_code ec;
    // This has to come before create(), which would otherwise write over the collection being
    // read.
    if (std::filesystem::equivalent(source, target, ec)) {
        ui.message(kSameFileMessage);
        return {ConversionResult::Outcome::Failed, records::kAccessDenied, 0};
    }
    if (std::filesystem::exists(target, ec) && !ui.confirmReplace(target))
        return {ConversionResult::Outcome::Cancelled, 0, 0};

    CsvWriter writer(decl);
    if (writer.create(target) != 0) return failed(ui, 0);

    ui.started();
    ConversionResult result;
    for (;;) {
        const int rc = file.next();
        // After the last record the close still counts: if it fails, the export becomes Failed but
        // keeps its count of records.
        if (rc == records::kRecordNotAvailable) {
            if (writer.close() != 0) result = failed(ui, result.count);
            break;
        }
        if (rc == 0) {
            // The destination comes first: here the collection's record goes into the
            // comma-delimited one, the reverse of the import.
            assignRecord(decl, csv.image(), in.image());
            if (writer.append(csv.image()) == 0) {
                ++result.count;
                ui.progress(result.count);
                continue;
            }
        }
        // Reached when next() or append() fails; the record at hand is not counted, so a failure
        // on the very first one reports 0.
        result = failed(ui, result.count);
        break;
    }
    (void)file.close();
    // A successful export has closed the writer in the loop already; after a failed read or append
    // it is still open and is closed here, before the note about what the target keeps.
    if (result.outcome == ConversionResult::Outcome::Failed) {
        (void)writer.close();
        ui.message(target + " keeps the lines written before the error.");
    }
    // Every path that passed started() comes through here, failed or not, so the two calls stay
    // paired.
    ui.finished();
    return result;
}

}  // namespace quillery::exchange
