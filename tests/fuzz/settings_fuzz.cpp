// libFuzzer target for settings files: any bytes must read as entries without a crash, a hang or
// undefined behaviour, an untouched document must give back every byte it was read from, and an
// entry set must read back exactly as written (blanks at its ends too) while every other entry keeps its
// value.
//
// The input is the file's contents, optionally followed by a zero byte and "section\0entry\0value"
// for one entry to set.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/profile/ini_document.h"
#include "platform/profile/profile.h"
#include "platform/text/upper_case.h"

using quillery::profile::IniDocument;

namespace {

std::string_view field(std::string_view& rest) {
    size_t zero = rest.find('\0');
    std::string_view f = rest.substr(0, zero);
    rest = zero == std::string_view::npos ? std::string_view() : rest.substr(zero + 1);
    return f;
}

// The entries the program reads, and a few that files from elsewhere hold.
constexpr std::pair<const char*, const char*> kEntries[] = {
    {"CurrentFile", "CinelogFile"},
    {"field1", "f1"},
    {"field10", "f10"},
    {"fieldcurr", "fcurr"},
    {"Web", "HomePage"},
    {"web", "makerpage"},
    {"", ""},
    {"a", "b"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view rest = input;
    const std::string_view contents = field(rest);
    const std::string_view section = field(rest);
    const std::string_view entry = field(rest);
    const std::string_view value = field(rest);

    // Through the file, as the program reads it.
    static const std::string path = "/tmp/qly-settings-fuzz-" + std::to_string(::getpid()) + ".ini";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(contents.data(), 1, contents.size(), f);
        std::fclose(f);
        for (const auto& [s, e] : kEntries) {
            const IniDocument doc(contents);
            if (quillery::profile::readEntry(path, s, e) != doc.value(s, e).value_or(std::string()))
                __builtin_trap();
        }
    }

    IniDocument doc(contents);
    if (doc.text() != contents) __builtin_trap();
    if (!IniDocument::validSection(section) || !IniDocument::validEntry(entry) ||
        !IniDocument::validValue(value))
        return 0;
    std::string before[std::size(kEntries)];
    for (size_t i = 0; i < std::size(kEntries); ++i)
        before[i] = doc.value(kEntries[i].first, kEntries[i].second).value_or("\x01none");
    doc.set(section, entry, value);
    if (doc.value(section, entry) != std::string(value)) __builtin_trap();
    // Read again from its own text, the changed document says the same.
    const IniDocument again(doc.text());
    if (again.value(section, entry) != std::string(value)) __builtin_trap();
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        const auto& [s, e] = kEntries[i];
        if (IniDocument::validSection(s) && IniDocument::validEntry(e) &&
            quillery::text::equalIgnoringCase(s, section) && quillery::text::equalIgnoringCase(e, entry))
            continue;
        if (again.value(s, e).value_or("\x01none") != before[i]) __builtin_trap();
    }
    return 0;
}
