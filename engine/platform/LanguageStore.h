#pragma once
// Where the player's language choice is remembered between runs. The localization service reads it
// once at start-up and writes it on every remembered change.
#include <string>

namespace eng {

class LanguageStore {
 public:
  virtual ~LanguageStore() = default;
  // The stored language code ("en", "zh-CN"); empty when nothing was stored.
  virtual std::string Load() = 0;
  virtual void Save(const std::string& code) = 0;
};

// The preference store (Prefs), under PREFS_KEY. The default store of the service.
class PrefsLanguageStore final : public LanguageStore {
 public:
  static constexpr const char* PREFS_KEY = "eng.language";
  std::string Load() override;
  void Save(const std::string& code) override;
};

// For the run only: tests and tools.
class MemoryLanguageStore final : public LanguageStore {
 public:
  std::string Load() override { return code; }
  void Save(const std::string& c) override { code = c; }
  std::string code;
};

}  // namespace eng
