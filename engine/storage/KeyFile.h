#pragma once
// The per-install secret of the encrypted preference store: SIZE random bytes in a file of their
// own, readable and writable by the owner only (0600). No key is built into the program, and the key
// never reaches the log.
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

namespace eng {

class KeyFile {
 public:
  static constexpr std::size_t SIZE = 32;
  using Key = std::array<unsigned char, SIZE>;

  // Denied: the file is there but this user may not read it (it may well be intact).
  enum class Status { Loaded, Missing, Unreadable, Denied };
  struct ReadResult {
    Status status = Status::Missing;
    std::string problem;  // why an unreadable file could not be used
  };

  // Reads the key into key. A file open to group or others is tightened to 0600 with a warning.
  static ReadResult Read(const std::filesystem::path& file, Key& key);

  // Makes a fresh random key and writes it to file whole or not at all (temporary file, flushed to
  // disk, renamed into place, then the directory flushed). file must not exist. False, with a
  // logged error, when it could not be written; key is then wiped.
  static bool Create(const std::filesystem::path& file, Key& key);
};

}  // namespace eng
