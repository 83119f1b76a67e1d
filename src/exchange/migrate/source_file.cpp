// Loading a file of another catalogue: the character set of its text, and the members of a zip.
#include "exchange/migrate/source_file.h"

#include <zip.h>

#include <QString>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "exchange/text_encoding.h"

namespace quillery::migrate {

namespace {

bool startsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

std::string fromUtf16(const std::string& bytes, bool littleEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(littleEndian ? a | (b << 8) : (a << 8) | b));
    }
    return QString::fromUtf16(units.data(), qsizetype(units.size())).toStdString();
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

// The members of the archive in `bytes`; false when it is not one that can be read.
bool readArchive(const std::string& bytes, SourceFile& out) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) return false;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return false;
        const std::string name = st.name;
        out.members.push_back(name);
        const bool picture = startsWith(name, "images/") && name.size() > 7 && name.back() != '/';
        if (name != "tellico.xml" && !picture) continue;
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
            zip_fopen_index(archive.get(), zip_uint64_t(i), 0), zip_fclose);
        if (!file) return false;
        std::string content(size_t(st.size), '\0');
        if (zip_fread(file.get(), content.data(), st.size) != zip_int64_t(st.size)) return false;
        if (picture)
            out.pictures.push_back({name.substr(7), std::move(content)});
        else
            out.text = decodeText(content);
    }
    return true;
}

}  // namespace

std::string decodeText(const std::string& bytes) {
    if (startsWith(bytes, "\xFF\xFE")) return fromUtf16(bytes, true);
    if (startsWith(bytes, "\xFE\xFF")) return fromUtf16(bytes, false);
    const size_t skip = startsWith(bytes, "\xEF\xBB\xBF") ? 3 : 0;
    std::string out(3 * (bytes.size() - skip), '\0');
    exchange::MixedDecoder decoder;
    size_t used = 0;
    out.resize(decoder.decode(bytes.data() + skip, bytes.size() - skip, out.data(), true, used));
    return out;
}

void loadSourceBytes(std::string bytes, SourceFile& out) {
    if (startsWith(bytes, "PK\x03\x04")) {
        out.archive = true;
        if (!readArchive(bytes, out)) out.members.clear();
        return;
    }
    out.text = decodeText(bytes);
}

std::string loadSourceFile(const std::string& path, SourceFile& out) {
    out = SourceFile();
    out.path = path;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return "Error: " + path + " is not a file";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int e = errno;
        return std::string("Error: ") +
               (e == ENOENT   ? "File Not Found"
                : e == EACCES ? "Access Denied"
                              : std::strerror(e)) +
               ": " + path;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return "Error: " + path + ": the file cannot be read";
    loadSourceBytes(bytes.str(), out);
    out.path = path;
    if (out.archive && out.members.empty()) return "Error: " + path + " is a zip archive that cannot be read";
    return {};
}

}  // namespace quillery::migrate
