// Zip archives through libzip, from a buffer.
#include "platform/markup/zip_archive.h"

#include <zip.h>

#include <memory>

namespace quillery::markup {

namespace {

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
            if (!file || !(st.valid & ZIP_STAT_SIZE)) return false;
            member.bytes.resize(size_t(st.size));
            if (zip_fread(file.get(), member.bytes.data(), st.size) != zip_int64_t(st.size)) return false;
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
