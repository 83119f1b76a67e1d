// Name look-ups in a file declaration.
#include "platform/records/file_decl.h"

#include "platform/text/fixed_string.h"
#include "platform/text/upper_case.h"

namespace quillery::records {

static_assert(kTextCharBytes == int(text::kCharBytes));

namespace {

// The bytes by which the fields that lie before byte `offset` of the image are wider in the image
// than in the declared layout.
int extraBytesBefore(const FileDecl& decl, int offset) {
    int extra = 0;
    for (const FieldDecl& f : decl.fields)
        if (f.offset < offset) extra += f.width - f.declaredWidth();
    return extra;
}

}  // namespace

int FileDecl::declaredOffset(int field) const {
    const int offset = fields[size_t(field)].offset;
    return offset - extraBytesBefore(*this, offset);
}

int FileDecl::declaredSize() const { return recordSize - extraBytesBefore(*this, recordSize); }

int FileDecl::fieldIndex(std::string_view name) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (text::equalIgnoringCase(fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

int FileDecl::keyIndex(std::string_view name) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (text::equalIgnoringCase(keys[i].name, name)) return static_cast<int>(i);
    return -1;
}

}  // namespace quillery::records
