/*
 * Loads the key file and creates it. Read accepts nothing but a regular file of exactly SIZE bytes
 * and reports a missing, denied or unusable one by status. Create writes a new key under a
 * temporary name, flushes it, then links it to the real name, so the real name never shows a
 * partly written key.
 */
#include "engine/storage/KeyFile.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText() {
  return std::strerror(errno);
}

// Reads or writes all of size bytes, retrying after interruptions and short transfers.
template <class Io, class Byte>
bool Transfer(Io io, int fd, Byte* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = io(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure: for a read it means the file ended early.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Flushing the directory makes a newly linked name survive a crash; flushing the file alone need
// not cover its name.
bool SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

KeyFile::ReadResult KeyFile::Read(const fs::path& file, Key& key) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ENOENT) return {Status::Missing, "missing"};
    if (errno == EACCES || errno == EPERM) return {Status::Denied, "not readable (" + ErrnoText() + ")"};
    return {Status::Unreadable, "unreadable (" + ErrnoText() + ")"};
  }
  struct stat info {};
  ReadResult result{Status::Loaded, ""};
  // One byte is read beyond the key: a 33-byte file yields it and is refused, while a 31-byte file
  // already fails in Transfer.
  unsigned char extra = 0;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result = {Status::Unreadable, "unreadable (not a regular file)"};
  } else if (!Transfer(::read, fd, key.data(), key.size()) || ::read(fd, &extra, 1) != 0) {
    result = {Status::Unreadable, "unreadable (not a key of " + std::to_string(SIZE) + " bytes)"};
  } else if ((info.st_mode & 077) != 0) {
    Debug::LogWarning("Encrypted preferences key " + file.string() +
                      " was readable by other users; restricted it to its owner");
    ::fchmod(fd, 0600);
  }
  ::close(fd);
  // A file that was too short or too long has already filled some or all of key.
  if (result.status != Status::Loaded) sodium_memzero(key.data(), key.size());
  return result;
}

bool KeyFile::Create(const fs::path& file, Key& key) {
  crypto_aead_xchacha20poly1305_ietf_keygen(key.data());
  fs::path temp = file;
  temp += ".tmp";
  ::unlink(temp.c_str());  // a leftover from an interrupted creation holds no key in use
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  bool ok = fd >= 0 && Transfer(::write, fd, key.data(), key.size()) && ::fsync(fd) == 0;
  // Saved before close and unlink can change errno.
  std::string problem = ok ? "" : ErrnoText();
  if (fd >= 0) ::close(fd);
  // link() refuses to replace an existing file, so a key that appeared meanwhile is never overwritten.
  if (ok && ::link(temp.c_str(), file.c_str()) != 0) {
    ok = false;
    problem = ErrnoText();
  }
  ::unlink(temp.c_str());
  // A bare file name has an empty parent path, which stands for the current directory.
  if (ok) SyncDirectory(file.parent_path().empty() ? fs::path(".") : file.parent_path());
  if (!ok) {
    sodium_memzero(key.data(), key.size());
    Debug::LogError("Encrypted preferences key " + file.string() + " could not be written (" + problem + ")");
  }
  return ok;
}

}  // namespace eng
