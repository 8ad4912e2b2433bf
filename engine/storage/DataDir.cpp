/*
 * Finds and prepares the folder for saved files. path() only works out a location from the
 * override, the environment or the user's home and creates nothing; Ensure then makes the
 * directory, and CreatePrivateFile makes single files. The override is process-wide state, read
 * again on every path() call.
 */
#include "engine/storage/DataDir.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
fs::path& Override() {
  static fs::path path;
  return path;
}

// A variable set to an empty string counts as unset, so the next source is tried.
const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

fs::path HomeDir() {
  if (const char* home = NonEmptyEnv("HOME")) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  // found->pw_dir points into buffer, so it is copied into the returned path before buffer goes
  // away.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir)
    return found->pw_dir;
  return {};
}
}  // namespace

fs::path DataDir::path() {
  if (!Override().empty()) return Override();
  if (const char* dir = NonEmptyEnv("BRUMLO_DATA_DIR")) return dir;
  if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "brumlo";
  fs::path home = HomeDir();
  if (home.empty()) return {};
  return home / ".local" / "share" / "brumlo";
}

void DataDir::SetOverride(const fs::path& dir) {
  Override() = dir;
}

bool DataDir::Ensure(const fs::path& dir) {
  if (dir.empty()) {
    Debug::LogError("Data directory is not set; nothing can be saved");
    return false;
  }
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return true;
  if (fs::exists(dir, ec)) {
    Debug::LogError("Data directory " + dir.string() + " is not a directory");
    return false;
  }
  bool created = fs::create_directories(dir, ec);
  if (ec) {
    Debug::LogError("Data directory " + dir.string() + " could not be created (" + ec.message() + ")");
    return false;
  }
  // Only a directory made by this call is restricted; one that was already there keeps its mode.
  if (created) fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
  return true;
}

bool DataDir::CreatePrivateFile(const fs::path& file, std::string& problem) {
  // O_EXCL makes the check and the creation one step, and the mode applies from creation, so there
  // is no moment with wider permissions.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (errno == EEXIST) return true;
  problem = std::strerror(errno);
  return false;
}

}  // namespace eng
