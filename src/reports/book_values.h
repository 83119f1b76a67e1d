// The values a report's controls show: the fields of the current book by their names ("MOV:TITLE",
// without regard to case), the captions by theirs ("FIELD1" .. "FIELD18"), and kIsbnBarcode.
#pragma once

#include "platform/reporting/value_source.h"
#include "reports/report_run.h"
#include "store/book_record.h"

namespace quillery::reports {

// The book's ISBN as its EAN-13 barcode takes it: the 13 digits of the ISBN-13 (an ISBN-10 converted),
// "+" and the add-on when there is one; blank unless the field holds an ISBN with a right check digit.
inline constexpr const char* kIsbnBarcode = "BARCODE:ISBN";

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
