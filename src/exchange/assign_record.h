// ASSIGNRECORD of both conversions: a record copied field by field between the collection file's
// record and the comma-delimited file's, which share one layout.
#pragma once

#include "platform/records/file_decl.h"

namespace quillery::exchange {

// Clears `dst` (text blank, numbers zero), then copies every field of `decl` from `src` into the
// same field of `dst`: text as it is, decimals, bytes and stamps unchanged. Both images are
// decl.recordSize bytes.
void assignRecord(const records::FileDecl& decl, char* dst, const char* src);

}  // namespace quillery::exchange
