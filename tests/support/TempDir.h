/*
 * The constructor makes a uniquely named directory and the destructor deletes it with its
 * contents.
 */
#pragma once
// A temporary directory for one test, removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace test {

class TempDir {
 public:
  explicit TempDir(const char* prefix = "brumlo-test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the X's inside pattern itself; on failure _path stays empty.
    if (mkdtemp(pattern.data())) _path = pattern;
    EXPECT_FALSE(_path.empty()) << "mkdtemp failed";
  }
  ~TempDir() {
    // A failed removal lands in ec instead of throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace test
