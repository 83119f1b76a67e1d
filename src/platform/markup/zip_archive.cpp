// Zip archives through libzip, from a buffer.
#include "platform/markup/zip_archive.h"

#include <zip.h>

#include <memory>

namespace quillery::markup {

namespace {

// A member is read in pieces up to what it holds, never trusting the size its header claims: a file
// of a few bytes may claim gigabytes. Members above this are refused.
constexpr zip_uint64_t kLargestMember = zip_uint64_t(256) << 20;

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

bool readMembers(zip_t* archive, const std::function<bool(const std::string&)>& wanted,
                 std::vector<ZipMember>& out) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return false;
        ZipMember member{st.name, {}};
        if (wanted(member.name)) {
            std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
                zip_fopen_index(archive, zip_uint64_t(i), 0), zip_fclose);
            if (!file) return false;
            char piece[65536];
            zip_int64_t got;
            while ((got = zip_fread(file.get(), piece, sizeof piece)) > 0) {
                if (member.bytes.size() + size_t(got) > kLargestMember) return false;
                member.bytes.append(piece, size_t(got));
            }
            if (got < 0 || ((st.valid & ZIP_STAT_SIZE) && member.bytes.size() != st.size)) return false;
        }
        out.push_back(std::move(member));
    }
    return true;
}

}  // namespace

bool looksLikeZip(const std::string& bytes) { return bytes.compare(0, 4, "PK\x03\x04") == 0; }

bool readZip(const std::string& bytes, const std::function<bool(const std::string&)>& wanted,
             std::vector<ZipMember>& out) {
    out.clear();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) return false;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        return false;
    }
    if (readMembers(archive.get(), wanted, out)) return true;
    out.clear();
    return false;
}

}  // namespace quillery::markup
