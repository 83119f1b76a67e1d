// FROMCSV without its window: read line by line, append through ASSIGNRECORD, build the keys.
#include "exchange/convert_from_csv.h"

#include <filesystem>
#include <span>

#include "exchange/assign_record.h"
#include "exchange/csv_reader.h"
#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"

namespace quillery::exchange {

namespace {

ConversionResult failed(ConversionUi& ui, int64_t count) {
    // The code is read before ui.message() runs, so nothing the ui does can change what the result
    // reports.
    ConversionResult r{ConversionResult::Outcome::Failed, records::errorCode(), count};
    ui.message(errorMessage());
    return r;
}

// Says what a stopped import left: the records that made it into the file (counted again, since a
// failed write may have taken the ones before it back), without keys.
void noteWhatIsLeft(records::KeyedFile& file, ConversionUi& ui) {
    const int64_t held = file.records();
    // Tells whether the count above succeeded; it must be read before close(), which can set an
    // error of its own.
    const bool known = records::errorCode() == 0;
    (void)file.close();
    if (known && held == 0)
        ui.message(file.name() + " holds no records.");
    else if (known)
        ui.message(file.name() + " keeps the " + std::to_string(held) +
                   " records written before the error; its keys have not been built.");
    else
        ui.message(file.name() + " is incomplete; its keys have not been built.");
}

}  // namespace

ConversionResult convertFromCsv(const std::string& source, const std::string& target, ConversionUi& ui) {
    const records::FileDecl& decl = store::bookFileDecl();
    CsvReader reader(decl);
    if (reader.open(source) != 0) return failed(ui, 0);
    std::error_code ec;
    // Compares the files themselves, so another spelling of the path or a link to the source is
    // caught too. With `ec` a target that does not exist yet gives false instead of an exception.
    if (std::filesystem::equivalent(source, target, ec)) {
        ui.message(kSameFileMessage);
        return {ConversionResult::Outcome::Failed, records::kAccessDenied, 0};
    }
    if (std::filesystem::exists(target, ec) && !ui.confirmReplace(target))
        return {ConversionResult::Outcome::Cancelled, 0, 0};

    store::BookRecord csv;
    store::BookRecord in;
    // The file works on the bytes of `in`: append() writes whatever assignRecord() last put there,
    // while the reader fills `csv`.
    records::KeyedFile file(decl, std::span<char>(in.image(), store::kRecordSize));
    file.setName(target);
    if (file.create() != 0) return failed(ui, 0);
    if (file.open(records::kShareReadWrite) != 0) return failed(ui, 0);

    ui.started();
    ConversionResult result;
    for (;;) {
        const int rc = reader.next(csv.image());
        // The end of the lines is the one way out of the loop that leads to building the keys.
        if (rc == records::kRecordNotAvailable) break;
        if (rc == 0) {
            assignRecord(decl, in.image(), csv.image());
            if (file.append() == 0) {
                ++result.count;
                ui.progress(result.count);
                continue;
            }
        }
        // A line that cannot be read and a record that cannot be appended both end here,
        // uncounted: if the third append fails, count stays 2. failed() goes first, since counting
        // and closing in noteWhatIsLeft() can change the last error.
        result = failed(ui, result.count);
        noteWhatIsLeft(file, ui);
        ui.finished();
        return result;
    }
    // When buildKeys() fails, close() is skipped here, so the branch below closes the file once
    // the error has been reported.
    if (file.buildKeys() != 0 || file.close() != 0) {
        result = failed(ui, result.count);
        (void)file.close();
    }
    ui.finished();
    return result;
}

}  // namespace quillery::exchange
