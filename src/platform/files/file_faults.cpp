// The faults a test asks for, and a file layer for SQLite that puts its writes and syncs through them.
#include "platform/files/file_faults.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/files/file_io.h"

namespace quillery::files {

namespace detail {
// Lets a test make the nth write or sync fail with a chosen errno. failNth() arms one fault in a
// shared, locked record and registers a wrapper around SQLite's default file layer; the wrapper
// asks faultFor() before each write and sync and passes everything else on. The record also keeps
// the counts that tests read back. A separate hook lets a test act at a rename.
std::atomic<bool> g_faultsSet{false};
}  // namespace detail

namespace {

// The lock guards all the other fields. An err of 0 means no fault is armed.
struct Faults {
    std::mutex lock;
    detail::Step step = detail::Step::Write;
    int nth = 0;
    int err = 0;
    int writes = 0;
    int syncs = 0;
    bool happened = false;
};

Faults& faults() {
    static Faults f;
    return f;
}

// SQLite's file layer with the writes and syncs of each file going through faultFor() first. Put in
// place as the default layer by the first failNth(), so that the program itself never runs it.
struct ShimFile {
    // Must stay the first member: SQLite hands over a sqlite3_file pointer, which is cast to
    // ShimFile.
    sqlite3_file base;
    sqlite3_file* real;  // the default layer's file, in the same allocation just after this one
};

sqlite3_vfs* g_real = nullptr;

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

// A failed write never reaches the real file. ENOSPC is reported as a full disk, any other errno
// as a write error.
int shimWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (const int err = detail::faultFor(detail::Step::Write)) {
        errno = err;
        return err == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    }
    return realOf(f)->pMethods->xWrite(realOf(f), data, amount, offset);
}

int shimSync(sqlite3_file* f, int flags) {
    if (const int err = detail::faultFor(detail::Step::Sync)) {
        errno = err;
        return SQLITE_IOERR_FSYNC;
    }
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}

// Everything else goes straight to the default layer.
#define QLY_FORWARD(name, params, args) \
    int shim##name params { return realOf(f)->pMethods->x##name args; }
// The name is pasted into both sides: Read defines shimRead, which calls xRead. These calls are
// not counted.
QLY_FORWARD(Read, (sqlite3_file * f, void* p, int n, sqlite3_int64 o), (realOf(f), p, n, o))
QLY_FORWARD(Truncate, (sqlite3_file * f, sqlite3_int64 size), (realOf(f), size))
QLY_FORWARD(FileSize, (sqlite3_file * f, sqlite3_int64* size), (realOf(f), size))
QLY_FORWARD(Lock, (sqlite3_file * f, int level), (realOf(f), level))
QLY_FORWARD(Unlock, (sqlite3_file * f, int level), (realOf(f), level))
QLY_FORWARD(CheckReservedLock, (sqlite3_file * f, int* out), (realOf(f), out))
QLY_FORWARD(FileControl, (sqlite3_file * f, int op, void* arg), (realOf(f), op, arg))
QLY_FORWARD(SectorSize, (sqlite3_file * f), (realOf(f)))
QLY_FORWARD(DeviceCharacteristics, (sqlite3_file * f), (realOf(f)))
QLY_FORWARD(ShmMap, (sqlite3_file * f, int page, int size, int extend, void volatile** out),
            (realOf(f), page, size, extend, out))
QLY_FORWARD(ShmLock, (sqlite3_file * f, int offset, int n, int flags), (realOf(f), offset, n, flags))
QLY_FORWARD(ShmUnmap, (sqlite3_file * f, int remove), (realOf(f), remove))
QLY_FORWARD(Fetch, (sqlite3_file * f, sqlite3_int64 o, int n, void** out), (realOf(f), o, n, out))
QLY_FORWARD(Unfetch, (sqlite3_file * f, sqlite3_int64 o, void* p), (realOf(f), o, p))
#undef QLY_FORWARD

void shimShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }

// The real file is closed but not freed, since it lies inside the allocation SQLite made for the
// shim.
int shimClose(sqlite3_file* f) {
    const int rc = realOf(f)->pMethods ? realOf(f)->pMethods->xClose(realOf(f)) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}

// Entries are matched by position, so their order must be that of sqlite3_io_methods; 3 is the
// structure version that includes Fetch and Unfetch.
const sqlite3_io_methods kShimMethods = {
    3,
    shimClose,
    shimRead,
    shimWrite,
    shimTruncate,
    shimSync,
    shimFileSize,
    shimLock,
    shimUnlock,
    shimCheckReservedLock,
    shimFileControl,
    shimSectorSize,
    shimDeviceCharacteristics,
    shimShmMap,
    shimShmLock,
    shimShmBarrier,
    shimShmUnmap,
    shimFetch,
    shimUnfetch,
};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // Zeroed so that pMethods is null if the open fails before setting it; the test below depends
    // on that.
    std::memset(shim->real, 0, size_t(g_real->szOsFile));
    const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    // A file the default layer could not open has no methods, and is never closed.
    f->pMethods = shim->real->pMethods ? &kShimMethods : nullptr;
    return rc;
}

// Has static lifetime because SQLite keeps the pointer it is registered with.
sqlite3_vfs g_shim;

// Runs once only: a second pass would find the shim as the default layer and make it forward to
// itself.
void putShimInPlace() {
    static std::once_flag once;
    std::call_once(once, [] {
        g_real = sqlite3_vfs_find(nullptr);
        g_shim = *g_real;
        g_shim.zName = "quillery-faults";
        // SQLite allocates this many bytes per file, so it must cover the shim and the real file
        // behind it.
        g_shim.szOsFile = int(sizeof(ShimFile)) + g_real->szOsFile;
        g_shim.pAppData = g_real->pAppData;
        g_shim.xOpen = shimOpen;
        // The 1 makes it the default, which affects databases opened from now on; those already
        // open keep their layer.
        sqlite3_vfs_register(&g_shim, 1);
    });
}

}  // namespace

// Counts the step first, then decides, so counts go on after the fault. With failNth(Fault::Write,
// 3, ENOSPC) writes 1 and 2 return 0, the third returns ENOSPC and later ones return 0 again.
// Syncs have their own count and do not advance it.
int detail::faultFor(Step step) {
    Faults& f = faults();
    std::lock_guard<std::mutex> hold(f.lock);
    const int seen = step == Step::Write ? ++f.writes : ++f.syncs;
    if (f.happened || f.err == 0 || step != f.step || seen != f.nth) return 0;
    f.happened = true;
    return f.err;
}

// Counting restarts at each call, and nth starts at 1. An err of 0 injects nothing but still
// counts the steps.
void failNth(Fault what, int nth, int err) {
    putShimInPlace();
    Faults& f = faults();
    std::lock_guard<std::mutex> hold(f.lock);
    f.step = what == Fault::Write ? detail::Step::Write : detail::Step::Sync;
    f.nth = nth;
    f.err = err;
    f.writes = f.syncs = 0;
    f.happened = false;
    detail::g_faultsSet.store(true, std::memory_order_relaxed);
}

// Disarms the fault but leaves the counts and the happened flag for a test to read afterwards; the
// shim stays registered.
void clearFaults() {
    Faults& f = faults();
    std::lock_guard<std::mutex> hold(f.lock);
    f.err = 0;
    detail::g_faultsSet.store(false, std::memory_order_relaxed);
}

int writesSeen() {
    std::lock_guard<std::mutex> hold(faults().lock);
    return faults().writes;
}

int syncsSeen() {
    std::lock_guard<std::mutex> hold(faults().lock);
    return faults().syncs;
}

bool faultHappened() {
    std::lock_guard<std::mutex> hold(faults().lock);
    return faults().happened;
}

namespace {
std::atomic<void (*)(const std::string&)> g_atRename{nullptr};
}  // namespace

void atRename(void (*hook)(const std::string& target)) { g_atRename.store(hook); }

void detail::atRename(const std::string& target) {
    // Loaded once into a local, so the pointer tested is the one called even if another thread
    // changes the hook meanwhile.
    if (auto* hook = g_atRename.load()) hook(target);
}

}  // namespace quillery::files
