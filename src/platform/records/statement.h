// A prepared SQLite statement owned by one object: finalized when it goes, reset between uses.
// The store's only way to run SQL with values: every value is bound, never written into the text.
#pragma once

#include <sqlite3.h>

#include <string_view>
#include <utility>

namespace quillery::records {

class Statement {
  public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(Statement&& o) noexcept : m_stmt(std::exchange(o.m_stmt, nullptr)) {}
    Statement& operator=(Statement&& o) noexcept {
        if (this != &o) {
            sqlite3_finalize(m_stmt);
            m_stmt = std::exchange(o.m_stmt, nullptr);
        }
        return *this;
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Prepares `sql` (a single statement of the store's own text) for repeated use; returns
    // SQLite's result code. A statement already held is finalized first.
    int prepare(sqlite3* db, std::string_view sql) {
        finalize();
        return sqlite3_prepare_v3(db, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt,
                                  nullptr);
    }
    void finalize() {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    // Ends a stepping and drops the bindings, so the statement holds no lock.
    void reset() {
        if (m_stmt) {
            sqlite3_reset(m_stmt);
            sqlite3_clear_bindings(m_stmt);
        }
    }

    sqlite3_stmt* get() const { return m_stmt; }
    explicit operator bool() const { return m_stmt != nullptr; }

  private:
    sqlite3_stmt* m_stmt = nullptr;
};

}  // namespace quillery::records
