#pragma once
// The encrypted preference store: integers and strings by text key, in DataDir's "secureprefs.db".
// Each value is sealed with XChaCha20-Poly1305 under the install's own key (KeyFile, in
// "secureprefs.key"), with a fresh random nonce per write and the key name as associated data, so a
// value edited, copied to another key or sealed under another install's key does not open: it reads
// as absent, with a warning, and its row stays in the file until that key is written again.
// Writes go through to the file before they return and reads come from memory, as for Prefs.
// Until Open succeeds the store keeps values in memory for the run only, with one warning.
// Main thread only.
#include <filesystem>
#include <string>

namespace eng {

class SecurePrefs {
 public:
  static constexpr const char* FILE_NAME = "secureprefs.db";
  static constexpr const char* KEY_FILE_NAME = "secureprefs.key";

  // Opens dir's store, creating dir and a new key when there is none. When the key file is missing
  // or unusable but a store exists, the store (and an unusable key file) are moved aside, never
  // overwritten, an error naming the paths is logged, and a new key and empty store are started.
  // A key file this user may not read is left as it is and the store is not opened. A corrupt
  // store file is moved aside as Prefs does. False, logged, when no store can be used;
  // the store then stays in memory only.
  static bool Open(const std::filesystem::path& dir);
  // Closes the file and wipes the key from memory.
  static void Close();
  static bool isOpen();

  static int GetInt(const std::string& key, int def = 0);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static bool HasKey(const std::string& key);

  // False, with a logged error, when the write was not committed; the stored value then stays.
  static bool SetInt(const std::string& key, int value);
  static bool SetString(const std::string& key, const std::string& value);
  static bool DeleteKey(const std::string& key);
  static bool DeleteAll();
};

}  // namespace eng
