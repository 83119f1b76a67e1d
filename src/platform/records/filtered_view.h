// A filtered view: a reading of a keyed file in the order of one of its keys (or in physical order)
// that delivers only the records for which a filter text is true. Records are read into the file's
// own record buffer, as the file's own reading does; the view uses that reading, so the file must
// not be read otherwise while the view is open.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/bindings.h"
#include "platform/records/filter_eval.h"
#include "platform/records/filter_parser.h"
#include "platform/records/keyed_file.h"

namespace quillery::records {

// Every call's status is the thread's last error too.
class FilteredView {
  public:
    // `file` must outlive the view.
    explicit FilteredView(KeyedFile& file);

    // The order to read in: a key of the file (an index into decl().keys), or -1 for physical order
    // (the default). 90 for a key the file does not have.
    [[nodiscard]] Status setOrder(int key);
    // The order to read in as the records' pointers, in the order they are to come (an order the
    // caller made, e.g. a key's entries sorted otherwise than the index does). A pointer whose
    // record is no longer there when the reading reaches it is passed over.
    void setOrder(std::vector<int32_t> pointers);
    // The filter: an empty text lets every record pass. A text that does not parse sets 90 with a
    // message naming the position and the reason (file code "filter"), and leaves the view without a
    // filter, so that it delivers every record. Variables are read from `vars` now.
    [[nodiscard]] Status setFilter(std::string_view filter, const Bindings& vars = Bindings());

    // Starts the reading at the first record of the order (the file's error codes).
    [[nodiscard]] Status open();
    // Reads the next record that passes into the file's buffer; 33 at the end.
    [[nodiscard]] Status next();
    void close();

  private:
    KeyedFile& m_file;
    int m_key = -1;
    bool m_byPointers = false;
    std::vector<int32_t> m_pointers;
    size_t m_at = 0;  // the next of m_pointers to read
    bool m_open = false;
    FilterProgram m_program;
    FilterEvaluator m_eval;
};

}  // namespace quillery::records
