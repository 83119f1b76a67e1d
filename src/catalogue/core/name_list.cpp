// The sorted list of distinct names.
#include "catalogue/core/name_list.h"

#include <algorithm>

#include "platform/text/fixed_string.h"

namespace quillery::catalogue {

// Keeps names in ascending order so they can be found by binary search, and wraps each change in
// the listener's begin and end calls. find and insert both start from lowerBound, which depends on
// m_names being sorted. NameCollector gathers distinct names in a hash set, and take hands them
// over unordered for assign to sort.
int NameList::lowerBound(std::string_view name) const {
    auto it = std::lower_bound(
        m_names.begin(), m_names.end(), name,
        [](const std::string& a, std::string_view b) { return text::compareFixed(a, b) < 0; });
    return int(it - m_names.begin());
}

int NameList::find(std::string_view name) const {
    int row = lowerBound(name);
    // When all names are smaller, lowerBound gives size(), so the range test must come before the
    // element is read.
    if (row < size() && text::compareFixed(m_names[size_t(row)], name) == 0) return row;
    return -1;
}

int NameList::insert(std::string_view name) {
    name = text::rtrim(name);
    if (name.empty()) return -1;
    int row = lowerBound(name);
    if (row < size() && m_names[size_t(row)] == name) return -1;
    // Both refusals return earlier, so a listener is not told of an insertion that doesn't happen.
    if (m_listener) m_listener->beginInsert(row);
    m_names.insert(m_names.begin() + row, std::string(name));
    if (m_listener) m_listener->endInsert();
    return row;
}

// The row is not checked: it must satisfy 0 <= row < size().
void NameList::removeAt(int row) {
    if (m_listener) m_listener->beginRemove(row);
    m_names.erase(m_names.begin() + row);
    if (m_listener) m_listener->endRemove();
}

void NameList::clear() {
    if (m_listener) m_listener->beginReset();
    m_names.clear();
    if (m_listener) m_listener->endReset();
}

void NameList::assign(std::vector<std::string> names) {
    if (m_listener) m_listener->beginReset();
    // Trimming comes first so that "Ann " and "Ann" become equal; unique drops only neighbours, so
    // it needs the sort.
    for (auto& n : names) n.resize(text::rtrim(n).size());
    std::erase_if(names, [](const std::string& n) { return n.empty(); });
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    m_names = std::move(names);
    if (m_listener) m_listener->endReset();
}

void NameCollector::add(std::string_view name) {
    name = text::rtrim(name);
    if (name.empty() || m_seen.find(name) != m_seen.end()) return;
    m_seen.emplace(name);
}

// Set elements are const, so each is extracted as a node before its string can be moved out.
std::vector<std::string> NameCollector::take() {
    std::vector<std::string> names;
    names.reserve(m_seen.size());
    while (!m_seen.empty()) names.push_back(std::move(m_seen.extract(m_seen.begin()).value()));
    return names;
}

}  // namespace quillery::catalogue
