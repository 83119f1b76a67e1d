// A replacement of the user's file held by this program's share modes, its outcome in the store's
// codes.
#include "platform/records/file_replacement.h"

#include <cerrno>

#include "platform/records/error.h"
#include "platform/records/keyed_file.h"

namespace quillery::records {

namespace {

// The user has confirmed the name; the target may be a collection with a journal beside it.
const files::ReplaceRules kRules{files::Links::FollowOwn, true, 0666};

}  // namespace

FileReplacement::~FileReplacement() { abandon(); }

Status FileReplacement::failed(const files::ReplaceResult& result) {
    using Kind = files::ReplaceResult::Kind;
    abandon();
    switch (result.kind) {
        case Kind::Done:
            return Status();
        case Kind::Changed:
            m_appeared = true;
            return Status::error(kAccessDenied);
        case Kind::Busy:
            return Status::error(kAccessDenied);
        case Kind::NotAFile:
            return Status::fileSystem("type", result.message);
        case Kind::Refused:
            return Status::fileSystem("link", result.message);
        case Kind::Failed:
            break;
    }
    if (result.err == ENOENT || result.err == ENOTDIR) return Status::error(kFileNotFound);  // no folder
    if (!result.form.empty()) return Status::systemError(result.form, result.path, result.err);
    return Status::fileSystem(std::to_string(result.err), result.message);
}

Status FileReplacement::claim(const std::string& target) { return noted(claimHere(target)); }

Status FileReplacement::claimHere(const std::string& target) {
    abandon();
    m_heldHere = m_appeared = false;
    if (files::ReplaceResult r = m_file.claim(target, kRules); !r.ok()) return failed(r);
    if (!m_file.targetExisted()) return Status();
    m_heldHere = ShareLock::openHere(m_file.target());
    Status status = ShareLock::checkReplaceable(m_file.target());
    // Nobody else may have it while it is being replaced, not even to read it.
    if (status.ok()) status = m_lock.acquire(m_file.target(), kReadWrite | kDenyAll);
    if (status.ok() || status == kFileNotFound) return Status();
    m_file.abandon();
    return status;
}

Status FileReplacement::commit() {
    if (files::ReplaceResult r = m_file.commit(); !r.ok()) return noted(failed(r));
    m_lock.release();
    return noted(Status());
}

void FileReplacement::abandon() {
    m_file.abandon();
    m_lock.release();
}

}  // namespace quillery::records
