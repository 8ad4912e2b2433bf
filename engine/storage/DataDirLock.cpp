/*
 * Hands out one shared flock per folder. Acquire first looks for a live lock in the process-wide
 * map, and otherwise opens the lock file, locks it without waiting and records it; the last holder
 * to let go closes the descriptor.
 */
#include "engine/storage/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace eng {
namespace fs = std::filesystem;

namespace {
// The folder's lock held in this process, by the folder's absolute, normal path.
std::map<fs::path, std::weak_ptr<DataDirLock>>& Held() {
  // Weak pointers, so the map itself never keeps a folder locked.
  static std::map<fs::path, std::weak_ptr<DataDirLock>> held;
  return held;
}

// Resolving links and dots lets different spellings of one folder find the same lock.
fs::path KeyOf(const fs::path& dir) {
  std::error_code ec;
  fs::path canonical = fs::canonical(dir, ec);
  return ec ? fs::absolute(dir, ec).lexically_normal() : canonical;
}
}  // namespace

std::shared_ptr<DataDirLock> DataDirLock::Acquire(const fs::path& dir, std::string& problem) {
  const fs::path key = KeyOf(dir);
  // A flock belongs to the open file, so a second open in this process would be refused because of
  // the first; hence the sharing. A forked child inherits the map, and the pid check stops it from
  // taking the parent's lock as its own.
  if (auto held = Held()[key].lock(); held && held->_pid == ::getpid()) return held;
  const fs::path file = dir / LOCK_FILE_NAME;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    problem = "the lock file " + file.string() + " cannot be made (" + std::strerror(errno) + ")";
    return nullptr;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved because close() may change errno.
    const int error = errno;
    ::close(fd);
    problem = error == EWOULDBLOCK
                  ? "another copy of the program is using the data folder " + dir.string()
                  : "the data folder " + dir.string() + " cannot be locked (" + std::strerror(error) + ")";
    return nullptr;
  }
  std::shared_ptr<DataDirLock> lock(new DataDirLock(dir, fd, ::getpid()));
  Held()[key] = lock;
  return lock;
}

DataDirLock::~DataDirLock() {
  ::close(_fd);  // releases the flock
}

}  // namespace eng
