// FROMCSV without its window: read line by line, append through ASSIGNRECORD, build the keys, and
// put the new collection in the place of the target.
#include "exchange/csv_import.h"

#include <filesystem>

#include "exchange/assign_record.h"
#include "exchange/csv_reader.h"
#include "exchange/sort_keys.h"
#include "platform/records/error.h"

namespace quillery::exchange {

namespace {

// True when the record holds a title and at least one more field a book has: what a first line
// written as a book looks like. Our own header record has neither.
bool looksLikeBook(const store::BookRecord& r) {
    if (r.title.blank()) return false;
    for (bool blank : {r.author.blank(), r.category.blank(), r.location.blank(), r.edition.blank(),
                       r.publisher.blank(), r.isbn.blank(), r.review.blank(), r.rating.blank()})
        if (!blank) return true;
    return r.buyPrice.cents() != 0 || r.value.cents() != 0;
}

// The lines of a comma-delimited file, each copied into a record through ASSIGNRECORD.
class CsvLines : public BookSource {
  public:
    CsvLines() : m_reader(store::bookFileDecl()) {}

    records::Status open(const std::string& path) override {
        m_first = true;
        m_headerTitle.clear();
        return m_reader.open(path);
    }
    records::Status next(store::BookRecord& book) override {
        records::Status rc = m_reader.next(m_csv.image());
        if (!rc.ok()) return rc;
        if (m_first && looksLikeBook(m_csv)) m_headerTitle = m_csv.title.str();
        m_first = false;
        assignRecord(store::bookFileDecl(), book.image(), m_csv.image());
        fillBlankSortKeys(book);
        return rc;
    }
    void close() override { m_reader.close(); }
    // What of the file did not come through as it stands.
    std::vector<std::string> doneNotes(const std::string& path, const Wording& words) const override {
        std::vector<std::string> notes;
        if (const int64_t lines = m_reader.convertedLines(); lines > 0)
            notes.push_back(convertedNote(path, lines, words));
        if (!m_headerTitle.empty()) notes.push_back(headerBookNote(m_headerTitle, words));
        if (std::string note = passedOverNote(m_reader.notNumbers(), m_reader.longRecords(), words);
            !note.empty())
            notes.push_back(std::move(note));
        return notes;
    }

  private:
    CsvReader m_reader;
    store::BookRecord m_csv;
    bool m_first = true;
    std::string m_headerTitle;  // the title on line 1, when that line looks like a book
};

}  // namespace

CsvImport::CsvImport(ConversionUi& ui)
    : m_ui(ui),
      m_ownBooks(std::make_unique<CsvLines>()),
      m_books(*m_ownBooks),
      m_file(store::bookFileDecl(), std::span<char>(m_in.image(), store::kRecordSize)) {}

CsvImport::CsvImport(ConversionUi& ui, BookSource& books)
    : m_ui(ui),
      m_books(books),
      m_file(store::bookFileDecl(), std::span<char>(m_in.image(), store::kRecordSize)) {}

void CsvImport::fail(const std::string& message) {
    m_result.outcome = ConversionResult::Outcome::Failed;
    m_result.status = records::lastError();
    m_ui.message(message);
}

// The new file is closed before the replacement removes it.
CsvImport::~CsvImport() { (void)m_file.close(); }  // thrown away: its close has nothing to lose

bool CsvImport::start(const std::string& source, const std::string& target) {
    m_source = source;
    if (m_books.open(source) != 0) {
        fail(errorMessage(source, m_ui.wording()));
        return false;
    }
    std::error_code ec;
    if (std::filesystem::equivalent(source, target, ec)) {
        m_ui.message(sameFileMessage(target, m_ui.wording()));
        m_result = {ConversionResult::Outcome::Failed, records::Status::error(records::kAccessDenied), 0};
        return false;
    }
    if (m_replacement.claim(target) != 0) {
        fail(replacementMessage(m_replacement, m_ui.wording()));
        return false;
    }
    if (m_replacement.targetExisted() && !m_ui.confirmReplace(m_replacement.target())) {
        m_replacement.abandon();
        m_result.outcome = ConversionResult::Outcome::Cancelled;
        return false;
    }
    m_file.setName(m_replacement.temp());
    // The whole load, keys included, is one transaction on the new file: it is synced once, at the
    // end, instead of group by group.
    if (m_file.create() != 0 || m_file.open(records::kShareReadWrite) != 0 || m_file.begin() != 0) {
        fail(errorMessage(m_replacement.target(), m_ui.wording()));
        (void)m_file.close();  // the new file is thrown away: its close has nothing to lose
        m_replacement.abandon();
        m_ui.message(untouchedNote(m_replacement, m_ui.wording()));
        return false;
    }
    m_running = true;
    m_ui.started();
    return true;
}

bool CsvImport::step(Clock::time_point until) {
    while (m_running) {
        const records::Status rc = m_books.next(m_in);
        if (rc == records::kRecordNotAvailable) {
            if (m_file.buildKeys() != 0 || m_file.commit() != 0 || m_file.close() != 0) {
                fail(errorMessage(m_replacement.target(), m_ui.wording()));
                m_ui.message(untouchedNote(m_replacement, m_ui.wording()));
            } else if (m_replacement.commit() != 0) {
                fail(replacementMessage(m_replacement, m_ui.wording()));
                m_ui.message(untouchedNote(m_replacement, m_ui.wording()));
            } else {
                for (const std::string& note : m_books.doneNotes(m_source, m_ui.wording()))
                    m_ui.message(note);
            }
            end();
            break;
        }
        if (rc == 0) {
            if (m_file.append() == 0) {
                ++m_result.count;
                m_ui.progress(m_result.count);
                if (Clock::now() >= until) return true;
                continue;
            }
            fail(errorMessage(m_replacement.target(), m_ui.wording()));
        } else {
            fail(errorMessage(m_source, m_ui.wording()));
        }
        m_ui.message(untouchedNote(m_replacement, m_ui.wording()));
        end();
    }
    return false;
}

void CsvImport::stop() {
    if (!m_running) return;
    m_result.outcome = ConversionResult::Outcome::Cancelled;
    m_ui.message(stoppedNote(m_replacement, m_ui.wording()));
    end();
}

// However the import ended, the new file is closed; unless it has taken the target's place, it is
// removed and the target let go.
void CsvImport::end() {
    m_running = false;
    // After a load that succeeded the file is closed already; else it is thrown away.
    (void)m_file.close();
    m_replacement.abandon();
    m_books.close();
    m_ui.finished();
}

ConversionResult convertFromCsv(const std::string& source, const std::string& target, ConversionUi& ui) {
    CsvImport job(ui);
    return job.run(source, target);
}

}  // namespace quillery::exchange
