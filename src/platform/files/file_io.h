// The one way the program's own files are written and synced. Each call is the system call it
// names, unless a test has told file_faults.h to make this write or sync fail: then it fails as the
// system call would, with the errno the test gave. While no test has, a call costs one load of a
// flag more than the system call.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>
#include <string_view>

namespace quillery::files {

namespace detail {
enum class Step { Write, Sync };
extern std::atomic<bool> g_faultsSet;
// The errno a test gave for this step, or 0 when it is to run.
int faultFor(Step step);
inline int fault(Step step) { return g_faultsSet.load(std::memory_order_relaxed) ? faultFor(step) : 0; }
// Called by a replacement just before its rename: runs what a test set with files::atRename().
void atRename(const std::string& target);
}  // namespace detail

// write(2).
ssize_t write(int fd, const void* data, size_t size);
// Writes all of `data`, again after an interruption. False with errno set when a write fails.
bool writeAll(int fd, std::string_view data);
// fsync(2) and fdatasync(2).
int sync(int fd);
int dataSync(int fd);

}  // namespace quillery::files
