#pragma once
// Where the player's files live. The first source that applies wins: the override (the program's
// --data-dir option), $BRUMLO_DATA_DIR, $XDG_DATA_HOME/brumlo (only when absolute, as XDG asks),
// then $HOME/.local/share/brumlo (the password database's home when $HOME is unset).
#include <filesystem>
#include <string>

namespace eng {

class DataDir {
 public:
  // Resolved on every call, so a changed override or environment applies to the next store opened.
  // Empty when no source applies; the stores then stay in memory.
  static std::filesystem::path path();

  // Takes precedence over every other source; an empty path removes the override.
  static void SetOverride(const std::filesystem::path& dir);

  // Creates dir and its parents when missing; a directory created here is owner-only (0700).
  // False, with a logged error naming the directory, when it cannot be created or is not one.
  static bool Ensure(const std::filesystem::path& dir);

  // Creates file, empty and owner-only (0600), when nothing is there yet, so that a record made in
  // a folder other users can read stays the player's own; an existing file is left as it is. False,
  // with the reason in `problem`, when it could not be created.
  static bool CreatePrivateFile(const std::filesystem::path& file, std::string& problem);
};

}  // namespace eng
