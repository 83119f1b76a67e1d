// New collections on disk for the tests, written through the store as the catalogue writes them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "store/book_record.h"

namespace quillery::testing {

// Writes a new collection at `path`: the header record, then `books` in order, in one commit.
// Returns the books' record pointers; a step that fails fails the test.
std::vector<int32_t> writeCollection(const std::string& path, std::span<const store::BookRecord> books);

// Writes a new file of book records at `path` holding exactly `records`, header or not.
std::vector<int32_t> writeRecords(const std::string& path, std::span<const store::BookRecord> records);

}  // namespace quillery::testing
