#pragma once
// Reading a whole file that came from outside the program (content, an input script) safely: only a
// regular file is read, never more than a given size, and opening never waits (a FIFO or device is
// refused, not read forever).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The file's bytes; nullopt with `problem` set ("is not a regular file", "is larger than 16 MiB",
// "cannot be read (...)") when it is refused or cannot be read. A missing file's problem is
// FILE_MISSING.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                         std::string& problem);

inline constexpr const char* FILE_MISSING = "does not exist";

// "is larger than N MiB" (or KiB) for a limit of maxBytes.
std::string SizeLimitText(std::uintmax_t maxBytes);

}  // namespace eng
