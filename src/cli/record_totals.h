// How many records a conversion will copy, told before it starts, for its progress line.
#pragma once

#include <cstdint>
#include <string>

namespace quillery::cli {

// The records of collection `path`, the header record included (an export writes it too); 0 when
// the file cannot be opened.
int64_t collectionRecords(const std::string& path);

// The records of comma-delimited file `path`, read as the import reads them: a CR LF ends a record
// except inside an enclosed value, and a Ctrl-Z where a record would start ends the file. One pass
// over the bytes, without decoding or storing anything; 0 when the file cannot be read.
int64_t csvRecords(const std::string& path);

}  // namespace quillery::cli
