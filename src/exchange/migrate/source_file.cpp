// Loading a file of another catalogue: the character set of its text, and the members of a zip.
#include "exchange/migrate/source_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchange/text_encoding.h"
#include "platform/markup/zip_archive.h"

namespace quillery::migrate {

namespace {

// Turns a file's bytes into a SourceFile. loadSourceFile() checks and reads the path, then
// loadSourceBytes() decides by content, not by extension, between an archive and plain text. Text
// from either source goes through decodeText(), while pictures stay raw bytes. An unreadable
// archive travels back as `archive` set with `members` empty, which loadSourceFile() turns into
// its message.
bool startsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Example: U+20AC takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

// UTF-16 after its byte order mark; a lone surrogate becomes U+FFFD.
std::string fromUtf16(const std::string& bytes, bool littleEndian) {
    std::string out;
    out.reserve(bytes.size());
    // Reads bytes i and i + 1 without a bounds check, so each use below tests the size first.
    auto unit = [&](size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return littleEndian ? char32_t(a | (b << 8)) : char32_t((a << 8) | b);
    };
    // Starts at 2 to step over the byte order mark; an odd last byte is dropped, as it makes no
    // whole unit.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A high surrogate counts only with a low one right after it. D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            // Steps over the low half as well, or the next round would take it for a lone
            // surrogate.
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

bool isPicture(const std::string& name) {
    // 7 is the length of "images/": the folder's own entry and those of subfolders, which end in a
    // slash, are not pictures.
    return startsWith(name, "images/") && name.size() > 7 && name.back() != '/';
}

// The members of the archive in `bytes`; false when it is not one that can be read.
bool readArchive(const std::string& bytes, SourceFile& out) {
    std::vector<markup::ZipMember> members;
    if (!markup::readZip(
            bytes, [](const std::string& n) { return n == "tellico.xml" || isPicture(n); }, members))
        return false;
    for (markup::ZipMember& m : members) {
        out.members.push_back(m.name);
        if (m.name == "tellico.xml")
            out.text = decodeText(m.bytes);
        else if (isPicture(m.name))
            out.pictures.push_back({m.name.substr(7), std::move(m.bytes)});
    }
    return true;
}

}  // namespace

std::string decodeText(const std::string& bytes) {
    if (startsWith(bytes, "\xFF\xFE")) return fromUtf16(bytes, true);
    if (startsWith(bytes, "\xFE\xFF")) return fromUtf16(bytes, false);
    const size_t skip = startsWith(bytes, "\xEF\xBB\xBF") ? 3 : 0;
    // Three output bytes for each input byte is the worst case: the single byte 0x80 becomes the
    // three bytes of U+20AC.
    std::string out(3 * (bytes.size() - skip), '\0');
    exchange::MixedDecoder decoder;
    size_t used = 0;
    // Passing true for `last` converts a character cut off at the end instead of holding it back,
    // so `used` needs no look. The resize trims the buffer to what was written.
    out.resize(decoder.decode(bytes.data() + skip, bytes.size() - skip, out.data(), true, used));
    return out;
}

void loadSourceBytes(std::string bytes, SourceFile& out) {
    if (markup::looksLikeZip(bytes)) {
        out.archive = true;
        // The empty list is the failure mark that loadSourceFile() tests.
        if (!readArchive(bytes, out)) out.members.clear();
        return;
    }
    out.text = decodeText(bytes);
}

std::string loadSourceFile(const std::string& path, SourceFile& out, const dialogs::Wording& words) {
    // Cleared before the first return, so a failed load leaves nothing of an earlier file behind.
    out = SourceFile();
    out.path = path;
    std::error_code ec;
    // With `ec` this does not throw. A missing path passes the test below and gets its message
    // from the failed open.
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return words.say("Error: %1 is not a file", {path});
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Copied at once, before another call can change errno.
        const int e = errno;
        if (e == ENOENT) return words.say("Error: File Not Found: %1", {path});
        if (e == EACCES) return words.say("Error: Access Denied: %1", {path});
        return words.say("Error: %1: %2", {words.systemError(e), path});
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return words.say("Error: %1: the file cannot be read", {path});
    loadSourceBytes(bytes.str(), out);
    out.path = path;
    // An archive that lists no members at all gets the same message.
    if (out.archive && out.members.empty())
        return words.say("Error: %1 is a zip archive that cannot be read", {path});
    return {};
}

}  // namespace quillery::migrate
