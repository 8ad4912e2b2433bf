/*
 * Opens a file, checks what it is through the open descriptor, then reads it in blocks up to the
 * limit. The problem string steers the flow: while it is empty the work goes on, and any text in
 * it ends the reading and turns the result into nullopt.
 */
#include "engine/core/ReadWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {
// Call it right after the failing call, before anything else can change errno.
std::string ErrnoProblem() {
  return std::string("cannot be read (") + std::strerror(errno) + ")";
}
}  // namespace

// Whole mebibytes print as MiB, the rest as KiB rounded down: 1572864 gives "1536 KiB".
std::string SizeLimitText(std::uintmax_t maxBytes) {
  if (maxBytes >= (std::uintmax_t{1} << 20) && maxBytes % (std::uintmax_t{1} << 20) == 0)
    return "is larger than " + std::to_string(maxBytes >> 20) + " MiB";
  return "is larger than " + std::to_string(maxBytes >> 10) + " KiB";
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                         std::string& problem) {
  // O_NONBLOCK keeps the open of a FIFO without a writer from waiting.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = errno == ENOENT || errno == ENOTDIR ? FILE_MISSING : ErrnoProblem();
    return std::nullopt;
  }
  struct stat info {};
  // Text left by the caller would otherwise skip the checks' outcome and the read loop.
  problem.clear();
  if (::fstat(fd, &info) != 0)
    problem = ErrnoProblem();
  else if (S_ISDIR(info.st_mode))
    problem = "is a folder, not a file";
  else if (!S_ISREG(info.st_mode))
    problem = "is not a regular file";
  else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
    problem = SizeLimitText(maxBytes);
  std::string text;
  if (problem.empty()) text.reserve(static_cast<size_t>(info.st_size));
  while (problem.empty()) {
    char buffer[65536];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came; try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      problem = ErrnoProblem();
    else if (n == 0)
      break;
    else if (text.size() + static_cast<size_t>(n) > maxBytes)
      problem = SizeLimitText(maxBytes);  // grew while being read
    else
      text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!problem.empty()) return std::nullopt;
  return text;
}

}  // namespace eng
