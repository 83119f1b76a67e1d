// A small layout of our own for the store's tests: a few texts, numbers of every type and keys with
// every attribute.
#pragma once

#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/records/file_decl.h"
#include "platform/records/keyed_file.h"
#include "platform/text/fixed_string.h"
#include "platform/text/packed.h"

namespace quillery::records::fixture {

// The record as it lies in the file's buffer. The members stand in the order of the fields in
// personDecl(), and each text character takes four bytes, so 20 of them fill 80.
struct Person {
    text::FixedString<20> name;
    text::FixedString<12> city;
    text::LeInt32 age;
    text::PackedDecimal score;
    uint8_t flag;
    text::FixedString<30> note;

    Person() { clear(); }
    void clear() {
        // Blanks the texts, and must come before the numbers are set: four space bytes left in age
        // would read as 538976288.
        std::memset(static_cast<void*>(this), ' ', sizeof *this);
        age = 0;
        score = text::PackedDecimal();
        flag = 0;
    }
    char* image() { return reinterpret_cast<char*>(this); }
};
// Rules out padding, which would shift members away from the offsets declared below: NOTE starts
// at 80 + 48 + 4 + 4 + 1 = 137.
static_assert(sizeof(Person) == 80 + 48 + 4 + 4 + 1 + 120);

// Positions in the keys list of personDecl(); both must keep the same order.
enum PersonKey { kNameKey, kCaseKey, kAgeKey, kUnbuiltKey, kScoreKey };

inline const FileDecl& personDecl() {
    static const FileDecl d = [] {
        FileDecl d;
        d.layoutName = "people-test-1";
        d.recordSize = int(sizeof(Person));
        d.fields = {
            {"NAME", FieldType::String, 0, 80}, {"CITY", FieldType::String, 80, 48},
            {"AGE", FieldType::Long, 128, 4},   {"SCORE", FieldType::Decimal, 132, 4},
            {"FLAG", FieldType::Byte, 136, 1},  {"NOTE", FieldType::String, 137, 120},
        };
        // The numbers in braces are positions in fields: {2, 0} is AGE, then NAME.
        d.keys = {
            {"NAMEKEY", {0, 1}, kDup | kOpt | kNoCase},
            {"CASEKEY", {0}, kDup},
            {"AGEKEY", {2, 0}, kDup | kOpt | kNoCase},
            {"UNBUILT", {5}, kDup | kIndexOnly},
            {"SCOREKEY", {3}, kDup | kOpt},
        };
        return d;
    }();
    return d;
}

inline Person person(std::string_view name, std::string_view city = "", int age = 0, int cents = 0,
                     uint8_t flag = 0) {
    Person p;
    p.name = name;
    p.city = city;
    p.age = age;
    (void)p.score.setCents(cents);
    p.flag = flag;
    return p;
}

// A KeyedFile of people together with its record buffer.
struct PeopleFile {
    // Stands before file, whose span is made from its address; add() and append() therefore copy
    // into it rather than replace it.
    Person rec;
    KeyedFile file{personDecl(), std::span<char>(rec.image(), sizeof(Person))};

    explicit PeopleFile(const std::string& path) { file.setName(path); }

    int add(const Person& p) {
        rec = p;
        return file.add().code();
    }
    int append(const Person& p) {
        rec = p;
        return file.append().code();
    }
    // Names read by a whole reading in physical order (key < 0) or key order.
    std::string names(int key = -1) {
        std::string out;
        // A flag rather than a test for empty text, so an empty first name still gets its comma:
        // "" and "carol" give ",carol".
        bool first = true;
        if ((key < 0 ? file.set() : file.setKey(key)) != 0) return "<set failed>";
        while (file.next() == 0) {
            out += (first ? "" : ",") + rec.name.str();
            first = false;
        }
        return out;
    }
};

}  // namespace quillery::records::fixture
