// Filtered views over a keyed file.
#include "platform/records/filtered_view.h"

#include "platform/records/error.h"

namespace quillery::records {

FilteredView::FilteredView(KeyedFile& file) : m_file(file) { m_program.decl = &file.decl(); }

int FilteredView::setOrder(int key) {
    if (key < -1 || (key >= 0 && size_t(key) >= m_file.decl().keys.size())) {
        setFileSystemError("view", "no key " + std::to_string(key));
        return kFileSystemError;
    }
    m_key = key;
    clearError();
    return kNoError;
}

int FilteredView::setFilter(std::string_view filter, const Bindings& vars) {
    FilterError e = parseFilter(filter, m_file.decl(), vars, m_program);
    if (!e.ok()) {
        setFileSystemError("filter", e.message);
        return kFileSystemError;
    }
    clearError();
    return kNoError;
}

int FilteredView::open() {
    int code = m_key < 0 ? m_file.set() : m_file.setKey(m_key);
    m_open = code == kNoError;
    return code;
}

int FilteredView::next() {
    if (!m_open) {
        setError(kRecordNotAvailable);
        return kRecordNotAvailable;
    }
    const char* rec = m_file.record().data();
    while (true) {
        int code = m_file.next();
        if (code != kNoError) return code;
        if (m_eval.matches(m_program, rec)) return kNoError;
    }
}

void FilteredView::close() { m_open = false; }

}  // namespace quillery::records
