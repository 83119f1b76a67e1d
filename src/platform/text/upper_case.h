// Upper-casing of UTF-8 text that keeps every byte where it was, so that a position found in the
// upper-cased text is the same position in the original (Find searches an upper-cased copy of a
// record image and then selects the match in the original fields).
//
// A character is upper-cased only when its upper-case form has the same UTF-8 length. That covers
// ASCII, Latin-1, the Latin extensions, Greek, Cyrillic, Armenian and most other cased scripts; the
// few characters whose upper case is longer or shorter (the dotless i, the long s, some IPA letters)
// stay as they are, and so does a character with no single upper-case letter (the sharp s). Bytes
// that are not valid UTF-8 (the numbers inside a record image) are left alone, except that ASCII
// letters a-z are always upper-cased. The mapping is the system's Unicode table (the C.UTF-8
// locale); where that locale is missing, only ASCII letters change.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillery::text {

// An upper-cased copy of `s`, of the same length in bytes.
std::string upperKeepingLength(std::string_view s);

// Upper-cases `size` bytes at `data` in place, as upperKeepingLength does.
void upperInPlace(char* data, size_t size);

// Every character (as its UTF-8 bytes) whose upper case, as upperInPlace makes it, is the one
// character `ch`, `ch` itself among them when it is its own upper case; empty when `ch` is not one
// valid UTF-8 character. Goes through every character of `ch`'s length in bytes: for a four-byte
// character that is a million of them.
std::vector<std::string> charactersUpperCasedTo(std::string_view ch);

// True when `a` and `b` are equal after upper-casing both.
bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace quillery::text
