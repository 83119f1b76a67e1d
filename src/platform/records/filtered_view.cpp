// Filtered views over a keyed file.
#include "platform/records/filtered_view.h"

#include "platform/records/error.h"

namespace quillery::records {

FilteredView::FilteredView(KeyedFile& file) : m_file(file) { m_program.decl = &file.decl(); }

Status FilteredView::setOrder(int key) {
    if (key < -1 || (key >= 0 && size_t(key) >= m_file.decl().keys.size())) {
        return noted(Status::fileSystem("view", "no key " + std::to_string(key)));
    }
    m_key = key;
    m_byPointers = false;
    return noted(Status());
}

void FilteredView::setOrder(std::vector<int32_t> pointers) {
    m_pointers = std::move(pointers);
    m_byPointers = true;
}

Status FilteredView::setFilter(std::string_view filter, const Bindings& vars) {
    FilterError e = parseFilter(filter, m_file.decl(), vars, m_program);
    if (!e.ok()) return noted(Status::fileSystem("filter", e.message));
    return noted(Status());
}

Status FilteredView::open() {
    if (m_byPointers) {
        // A physical reading left open at its first record keeps the file's read lock from one
        // record to the next, as a reading in key order does, instead of taking it for each one.
        Status status = m_file.set();
        if (status.ok()) status = m_file.next();
        if (!status.ok() && status != kRecordNotAvailable) return status;
        m_at = 0;
        m_open = true;
        return noted(Status());
    }
    Status status = m_key < 0 ? m_file.set() : m_file.setKey(m_key);
    m_open = status.ok();
    return status;
}

Status FilteredView::next() {
    if (!m_open) return noted(Status::error(kRecordNotAvailable));
    const char* rec = m_file.record().data();
    while (m_byPointers) {
        if (m_at == m_pointers.size()) return noted(Status::error(kRecordNotAvailable));
        Status status = m_file.get(m_pointers[m_at++]);
        if (status == kRecordNotAvailable) continue;
        if (!status.ok() || m_eval.matches(m_program, rec)) return status;
    }
    while (true) {
        Status status = m_file.next();  // the file's call has made its status the last error
        if (!status.ok() || m_eval.matches(m_program, rec)) return status;
    }
}

void FilteredView::close() { m_open = false; }

}  // namespace quillery::records
