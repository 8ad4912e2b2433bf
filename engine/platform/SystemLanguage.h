#pragma once
// The language the device is set to, asked once when the localization service starts (and by the
// publisher layer, which tests the name for "chinese").
#include <string>

namespace eng {

class SystemLanguage {
 public:
  virtual ~SystemLanguage() = default;
  // A language tag such as "en-US" or "zh-CN"; "en" when the device says nothing.
  virtual std::string code() const = 0;
  // The language's English name: "English", "ChineseSimplified", "ChineseTraditional", "French"...
  // "Unknown" when the code names no language this table knows.
  virtual std::string name() const;
};

// Desktop: the POSIX locale variables, in their order of precedence LC_ALL, LC_MESSAGES, LANG
// ("zh_CN.UTF-8" reads as "zh-CN"; "C" and "POSIX" read as "en").
class DesktopSystemLanguage final : public SystemLanguage {
 public:
  std::string code() const override;
};

// A fixed answer, for tests.
class FixedSystemLanguage final : public SystemLanguage {
 public:
  explicit FixedSystemLanguage(std::string code) : _code(std::move(code)) {}
  std::string code() const override { return _code; }

 private:
  std::string _code;
};

// "zh_CN.UTF-8@x" -> "zh-CN"; "" , "C" and "POSIX" -> "en".
std::string LanguageTagFromLocale(const std::string& locale);

}  // namespace eng
