#pragma once
// A text that builds its string in code and translates itself again when the language changes
// (registered with the LanguageManager).
class ICustomLocalization {
 public:
  virtual ~ICustomLocalization() = default;
  virtual void Translate() = 0;
};
