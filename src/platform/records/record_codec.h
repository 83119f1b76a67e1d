// Moving one record between its fixed-length image and a row of the records table: strings without
// trailing blanks, DECIMAL as whole hundredths, LONG and BYTE as integers.
#pragma once

#include <sqlite3.h>

#include <cstdint>

#include "platform/records/file_decl.h"

namespace quillery::records {

// Fills `rec` from the current row of `st`, whose first columns are the fields in declaration order.
// Texts are blank-padded to their width (a longer text, written by another program, is cut at a
// character boundary); numbers out of range are clamped to what the field can hold.
void readRecord(const FileDecl& decl, sqlite3_stmt* st, char* rec);

// Binds field i of `rec` to parameter i + 1 of `st`. Texts are bound without copying: `rec` must stay
// unchanged until the statement has been stepped.
void bindRecord(const FileDecl& decl, sqlite3_stmt* st, const char* rec);

// Binds field `field` of `rec` to parameter `param`.
void bindField(const FileDecl& decl, int field, sqlite3_stmt* st, int param, const char* rec);

// True when field `field` holds the same value in both images (texts compared without trailing blanks).
bool sameField(const FieldDecl& f, const char* a, const char* b);

// The numeric value of a non-text field in an image (DECIMAL in hundredths).
int64_t fieldNumber(const FieldDecl& f, const char* rec);

}  // namespace quillery::records
