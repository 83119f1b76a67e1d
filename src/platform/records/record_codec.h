// Moving one record between its fixed-length image and a row of the records table: strings without
// trailing blanks, DECIMAL as whole hundredths, LONG and BYTE as integers.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/records/file_decl.h"

namespace quillery::records {

// Fills `rec` from the current row of `st`, whose first columns are the fields in declaration order.
// Texts are blank-padded to their width (a longer text, written by another program, keeps the
// characters the field holds); numbers out of range are clamped to what the field can hold.
void readRecord(const FileDecl& decl, sqlite3_stmt* st, char* rec);

// Fills only `fields` of `rec` (indices into decl.fields) from the current row of `st`, whose
// column j holds field fields[j]; the rest of `rec` is left as it is.
void readFields(const FileDecl& decl, std::span<const int> fields, sqlite3_stmt* st, char* rec);

// Stored text `stored` of text field `f` as a read puts it into the image before the padding:
// its first characters, as many as the field holds.
std::string_view fittedText(const FieldDecl& f, std::string_view stored);
// Number `v` as a read puts it into non-text field `f`: clamped to what the field can hold.
int64_t clampedNumber(const FieldDecl& f, int64_t v);
// Writes number `v` (clamped) into the image bytes of non-text field `f` at `dst`.
void putNumber(const FieldDecl& f, int64_t v, char* dst);

// The record image `rec` as the declared layout lays it out (FileDecl::declaredOffset): every text
// padded with blanks to its width in characters, numbers as they are, bytes that no field covers as
// blanks.
// What a search through the whole record looks at.
std::string declaredImage(const FileDecl& decl, const char* rec);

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
