#pragma once
// The game's two languages over the localization service: switching (remembered by the service for
// later runs), the LanguageChanged notice, re-translation of the registered texts that build their
// strings in code, and the current language's flag.
//
// Registered texts are held by handle: a text destroyed without removing itself is skipped by
// language changes and dropped at the next scene load.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "game/framework/ICustomLocalization.h"
#include "game/framework/managers/ManagerInstance.h"
#include "game/framework/VectorSprite.h"

class LanguageManager : public ManagerInstance<LanguageManager> {
  ENG_TYPE(LanguageManager, ManagerInstance<LanguageManager>)

  enum class Languages { English = 0, Simplified_Chinese = 1 };
  enum class Codes { en = 0, zh_CN = 1 };
  struct LanguageItem {
    Languages language;
    Codes code;
    VectorSprite* flag;
  };

  // Raised after each language change, before the registered texts translate.
  eng::Event<> LanguageChanged;
  VectorSprite* _english = nullptr;
  VectorSprite* _chinese = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("_english", _english);
    v("_chinese", _chinese);
  }

  // Builds the language table and drops dead registered texts at every scene load.
  void InitManager() override;
  void OnManagerDestroy() override;

  // Switches the service to the language (remembered for later runs; nothing reloads when it is
  // already current), raises LanguageChanged, then translates every registered text still alive.
  void SetLanguageCode(Languages language);
  // The service's code mapped onto the table: "zh-CN" and a bare "zh" give zh_CN, anything else en.
  Codes GetLanguageCode() const;
  // The same mapping for any service code ("zh-TW" and "en-US" give en).
  Codes CodeOf(const std::string& serviceCode) const;
  // The flag of the current language, nullptr when the table has none.
  VectorSprite* GetFlagSprite() const;

  // The component must be an ICustomLocalization; the same target twice is listed twice.
  void RegisterCustomLocalization(eng::Component* target);
  // Removes the first listing of the target, if any.
  void RemoveCustomLoclization(eng::Component* target);
  size_t CustomLocalizationCount() const { return _customLocalization.size(); }

  static std::string LanguageName(Languages language);  // "English", "Simplified Chinese"
  static std::string CodeText(Codes code);              // "en", "zh-CN"

 private:
  Codes LanguageToCode(Languages language) const;
  void TranslateCustom();
  void CleanUpCustomLocalization();
  void OnSceneLoaded(eng::Scene* scene, eng::LoadSceneMode mode);

  std::vector<eng::Ref<eng::Component>> _customLocalization;
  std::vector<LanguageItem> _languageItems;
};

ENG_ENUM(LanguageManager::Languages, {"English", 0}, {"Simplified_Chinese", 1})
ENG_ENUM(LanguageManager::Codes, {"en", 0}, {"zh_CN", 1})
