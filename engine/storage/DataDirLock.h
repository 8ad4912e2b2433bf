#pragma once
// One copy of the program per data folder. Every store kept in a folder (the preferences, the
// encrypted preferences, the local backend's database) holds the folder's lock while it is open,
// and the program takes it before opening any, so a second copy started on the same folder is
// refused instead of playing with its progress kept in memory only. The lock is an exclusive
// flock on LOCK_FILE_NAME inside the folder: the system drops it when the process ends however it
// ends (kill -9 included), so a stale lock never keeps the folder closed.
// Within one process every holder of a folder shares one lock. Main thread only.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class DataDirLock {
 public:
  static constexpr const char* LOCK_FILE_NAME = "brumlo.lock";

  // The lock on dir (which must exist), shared with every other holder in this process. Null,
  // with the reason in `problem`, when another process holds it or the lock file cannot be made;
  // never waits.
  static std::shared_ptr<DataDirLock> Acquire(const std::filesystem::path& dir, std::string& problem);

  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  const std::filesystem::path& dir() const { return _dir; }

 private:
  DataDirLock(std::filesystem::path dir, int fd, int pid) : _dir(std::move(dir)), _fd(fd), _pid(pid) {}
  std::filesystem::path _dir;
  int _fd;
  int _pid;  // the process that took it: a forked child holds none of its own
};

}  // namespace eng
