// Collections on disk for the conversion tests: making one from records, reading one back whole,
// and a ConversionUi that answers from the test and records what it was told.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "exchange/conversion_ui.h"
#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"
#include "support/collection_writer.h"

namespace quillery::testing {

// Every record in physical order; `openCode` gets the open's result (46 for keys never built).
inline std::vector<store::BookRecord> readCollection(const std::string& path, int* openCode = nullptr) {
    std::vector<store::BookRecord> out;
    store::BookRecord buf;
    records::KeyedFile file(store::bookFileDecl(), std::span<char>(buf.image(), store::kRecordSize));
    file.setName(path);
    const int rc = file.open().code();
    if (openCode) *openCode = rc;
    if (rc != 0) return out;
    EXPECT_EQ(file.set(), 0);
    while (file.next() == 0) out.push_back(buf);
    EXPECT_EQ(records::errorCode(), records::kRecordNotAvailable);
    (void)file.close();
    return out;
}

class RecordingUi : public exchange::ConversionUi {
  public:
    bool replace = false;            // the answer to every confirmReplace()
    std::vector<std::string> asked;  // paths asked about
    std::vector<std::string> messages;
    std::vector<int64_t> counts;

    bool confirmReplace(const std::string& path) override {
        asked.push_back(path);
        return replace;
    }
    void started() override { ++m_started; }
    void progress(int64_t count) override { counts.push_back(count); }
    void message(const std::string& text) override { messages.push_back(text); }
    void finished() override { ++m_finished; }
    int startedCalls() const { return m_started; }
    int finishedCalls() const { return m_finished; }

  private:
    int m_started = 0;
    int m_finished = 0;
};

}  // namespace quillery::testing
