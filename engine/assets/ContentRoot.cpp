/*
 * Turns a name written in content into a file under one root folder, or into a phrase saying why
 * it is refused. Read goes through Find, which checks the name's text, then that something is
 * there, then where links lead, and last the type and size. The order matters: a name reaches the
 * file system only after its text has passed.
 */
#include "engine/assets/ContentRoot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/ReadWholeFile.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
// The refusal for a file of this type and size; empty when it may be read.
std::string TypeProblem(const struct stat& info) {
  if (!S_ISREG(info.st_mode))
    return S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file";
  // A file of exactly the limit (16 << 20 = 16777216 bytes) still passes.
  if (static_cast<std::uintmax_t>(info.st_size) > ContentRoot::MAX_FILE_BYTES)
    return SizeLimitText(ContentRoot::MAX_FILE_BYTES);
  return {};
}
}  // namespace

ContentRoot::ContentRoot(fs::path root) : _root(std::move(root)) {}

std::string ContentRoot::NameProblem(std::string_view name) {
  if (name.empty()) return "is empty";
  if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos)
    return "holds a backslash or a NUL character";
  if (name.front() == '/') return "is an absolute path; content names files under its own folder";
  size_t start = 0;
  // With `<=` the empty segment after a trailing '/' is visited too: for "a/" start becomes 2,
  // equal to the size, and the name is refused.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view segment = name.substr(start, end - start);
    if (segment == "..") return "leaves the content folder (\"..\")";
    if (segment.empty() || segment == ".") return "has an empty or \".\" segment";
    start = end + 1;
  }
  return {};
}

ContentRoot::Found ContentRoot::Find(std::string_view name) const {
  Found found;
  found.problem = NameProblem(name);
  if (!found.problem.empty()) return found;
  const fs::path full = _root / fs::path(std::string(name));
  struct stat info {};
  // stat follows links, so `info` describes the target, and a link to nothing counts as missing.
  if (::stat(full.c_str(), &info) != 0) {
    // ENOTDIR means a file stands where the name needs a folder, so nothing can be there either.
    found.missing = errno == ENOENT || errno == ENOTDIR;
    found.problem =
        found.missing ? FILE_MISSING : std::string("cannot be read (") + std::strerror(errno) + ")";
    return found;
  }
  // Links inside the root are fine; one that leads out of it is not.
  std::error_code fileError, rootError;
  const fs::path real = fs::canonical(full, fileError);
  const fs::path realRoot = fs::canonical(_root, rootError);
  // Both paths are canonical, so comparing their text is enough: under root /c, /c/a.json gives
  // "a.json", while /d/a.json gives "../d/a.json" and is refused.
  const fs::path inside = real.lexically_relative(realRoot);
  if (fileError || rootError || inside.empty() || *inside.begin() == "..") {
    found.problem = "leads outside the content folder";
    return found;
  }
  found.problem = TypeProblem(info);
  if (found.problem.empty()) found.file = full;
  return found;
}

std::optional<std::string> ContentRoot::Read(std::string_view name, std::string& problem) const {
  Found found = Find(name);
  if (!found) {
    problem = found.problem;
    return std::nullopt;
  }
  // Checked again on what is opened: the file may have been swapped since Find.
  return ReadWholeFile(found.file, MAX_FILE_BYTES, problem);
}

std::string ContentRoot::FolderProblem(const fs::path& root) {
  std::error_code ec;
  if (!fs::exists(root, ec)) return "no content folder here";
  if (!fs::is_directory(root, ec)) return "is not a folder";
  // The first .json file ends the walk. The extension is compared exactly, so "A.JSON" does not
  // count.
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) return {};
  if (ec) return "cannot be listed (" + ec.message() + ")";
  return "holds no content (no .json file under it)";
}

}  // namespace eng
