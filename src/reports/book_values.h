// The values a report's controls show: the fields of the current book by their names ("MOV:TITLE",
// without regard to case) and the captions by theirs ("FIELD1" .. "FIELD18").
#pragma once

#include "platform/reporting/value_source.h"
#include "reports/report_run.h"
#include "store/book_record.h"

namespace quillery::reports {

class BookValues : public reporting::ValueSource {
  public:
    // `book` and `captions` must outlive the source; values are read from them when asked.
    BookValues(const store::BookRecord& book, const Captions& captions)
        : m_book(book), m_captions(captions) {}

    int find(std::string_view name) const override;
    text::PictureValue value(int handle) const override;

  private:
    const store::BookRecord& m_book;
    const Captions& m_captions;
};

}  // namespace quillery::reports
