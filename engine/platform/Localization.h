#pragma once
// The localization service: term tables per language, the current language, the remembered choice.
// Terms are keys such as "General/AmountCoins"; a table is one language's LocalizationTable data
// asset (content/texts/en.json, content/texts/zh.json). A term without a translation in the current language
// reads as empty text (never an error: the callers show their own placeholders).
//
// One service is current at a time (the most recently constructed live one); main thread only.
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/LanguageStore.h"
#include "engine/platform/LocalizationTable.h"
#include "engine/platform/SystemLanguage.h"

namespace eng {

struct LanguageInfo {
  std::string name;  // "English", "Simplified Chinese"
  std::string code;  // "en", "zh-CN"
  std::string file;  // the table's file under the texts folder
};

class Localization {
 public:
  // The languages the game offers, in order.
  static const std::vector<LanguageInfo>& languages();
  static std::string DefaultTextsDir();  // content/texts of the source tree

  Localization();
  ~Localization();
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;
  static Localization& Current();
  static Localization* TryCurrent();

  // Reads every language's table from dir, through the content guards (ContentRoot: no file
  // outside dir, no device or FIFO, nothing over the size limit). A table that is missing, refused
  // or malformed is logged (file, JSON path, what was expected) and left empty; the others still
  // load. True when all loaded.
  bool LoadTables(const std::filesystem::path& dir);
  // One table from the JSON text of a LocalizationTable asset; replaces that language's table only
  // when the whole text is valid and its code names a known language.
  bool LoadTable(const std::string& json, const std::string& source);
  // A table the content database loaded. False (logged) when its code names no known language.
  bool LoadTable(const LocalizationTable& table);

  // Picks the start language: the remembered choice when it names a known language, else the
  // system's ("zh*" gives Simplified Chinese, anything else English). Raises nothing.
  // `store` is not owned and must outlive the service; nullptr keeps the choice in memory.
  void Start(LanguageStore* store, const SystemLanguage& system);

  const std::string& currentLanguage() const { return _current.name; }
  const std::string& currentLanguageCode() const { return _current.code; }
  // Switches to the language named `name` or coded `code` (either may match). With `remember` the
  // code is stored for later runs. Already current and not `force`: nothing happens. Raises
  // languageChanged after the switch. An unknown language is logged and refused (false).
  bool SetLanguageAndCode(const std::string& name, const std::string& code, bool remember = true,
                          bool force = false);

  // The translation in the current language; empty when the term has none.
  std::string GetTranslation(const std::string& term) const;
  bool HasTranslation(const std::string& term) const;
  size_t TermCount(const std::string& code) const;

  Event<> languageChanged;

 private:
  const LanguageInfo* Find(const std::string& name, const std::string& code) const;
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> _tables;  // by code
  LanguageInfo _current;
  MemoryLanguageStore _memory;
  LanguageStore* _store = &_memory;
  Localization* _previous = nullptr;
};

}  // namespace eng
