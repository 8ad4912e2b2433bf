#pragma once
// The plain preference store: integers, floats and strings by text key, in DataDir's "prefs.db".
// Every write goes through to the file before it returns (see PrefStore for the guarantees); reads
// come from memory and never write. A value stored as another type reads as the default.
// Until Open succeeds the store keeps values in memory for the run only, with one warning.
// Main thread only.
#include <filesystem>
#include <string>

namespace eng {

class Prefs {
 public:
  static constexpr const char* FILE_NAME = "prefs.db";

  // Opens dir/FILE_NAME, creating dir when missing, replacing whatever was open (values held in
  // memory only are dropped). A corrupt file is moved aside and the store starts empty (logged).
  // False, logged, when no file can be used (one this user may not read is left as it is, as is
  // the folder of another running copy); the store then stays in memory only.
  static bool Open(const std::filesystem::path& dir);
  static void Close();
  static bool isOpen();

  static int GetInt(const std::string& key, int def = 0);
  static float GetFloat(const std::string& key, float def = 0.0f);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static bool HasKey(const std::string& key);

  // False, with a logged error, when the write was not committed; the stored value then stays.
  // A NaN float is refused (the file cannot keep it).
  static bool SetInt(const std::string& key, int value);
  static bool SetFloat(const std::string& key, float value);
  static bool SetString(const std::string& key, const std::string& value);
  static bool DeleteKey(const std::string& key);
  static bool DeleteAll();
};

}  // namespace eng
