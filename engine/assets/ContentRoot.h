#pragma once
// The guard between the names content writes and the file system. Every file that a name in content
// leads to (a content path, a UI sprite, a text table) is found through the root it lies under:
// - the name is a relative path of plain segments: not empty, not absolute, no "." or "..", no
//   empty segment, no '\\' and no NUL;
// - the file, once links are followed, lies inside the root;
// - it is a regular file (never a folder, device, FIFO or socket) no larger than the limit.
// Reading never blocks: a FIFO put in place after the check is opened without waiting and refused.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ReadWholeFile.h"

namespace eng {

class ContentRoot {
 public:
  // No content file is this large; a larger one is refused rather than read.
  static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{16} << 20;

  explicit ContentRoot(std::filesystem::path root);
  const std::filesystem::path& path() const { return _root; }

  // What is wrong with `name` as a file name under a root; empty when nothing is.
  static std::string NameProblem(std::string_view name);

  struct Found {
    std::filesystem::path file;  // set when the name leads to a file that may be read
    std::string problem;         // else what is wrong, to follow the name in an error line
    bool missing = false;        // nothing is there (the only problem a caller may want to allow)
    explicit operator bool() const { return !file.empty(); }
  };
  // The file `name` leads to, checked as above.
  Found Find(std::string_view name) const;
  // The whole file; nullopt with `problem` (as Found's; FILE_MISSING when nothing is there) when it
  // is refused or cannot be read.
  std::optional<std::string> Read(std::string_view name, std::string& problem) const;

  // Empty when `root` is a folder holding content (at least one .json file under it); else what is
  // wrong with it, to follow the root's name in an error line. A program started on such a folder
  // has nothing to play.
  static std::string FolderProblem(const std::filesystem::path& root);

 private:
  std::filesystem::path _root;
};

}  // namespace eng
