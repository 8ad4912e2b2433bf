/*
 * Maps between languages, codes and flags through one small table, and keeps the localization
 * service and the registered texts in step. A switch goes to the service first, then to
 * LanguageChanged subscribers, then to the registered texts. The current language is not stored
 * here: each query reads the service's code and maps it back.
 */
#include "game/framework/managers/LanguageManager.h"

#include <algorithm>
#include <cassert>

#include "engine/platform/Localization.h"

namespace {
template <class E>
std::string EnumName(E value) {
  const eng::EnumInfo* info = eng::EnumNames<E>::Get();
  const char* name = info ? info->NameOf(static_cast<int>(value)) : nullptr;
  return name ? name : "";
}
}  // namespace

void LanguageManager::InitManager() {
  ManagerInstance<LanguageManager>::InitManager();
  // Copies the flag pointers as they are now, so a later change to _english or _chinese does not
  // reach the table. Until it is built, lookups find no row: codes fall back to en and the flag is
  // nullptr.
  _languageItems = {{Languages::English, Codes::en, _english},
                    {Languages::Simplified_Chinese, Codes::zh_CN, _chinese}};
  eng::SceneManager::sceneLoaded().Add(this, &LanguageManager::OnSceneLoaded);
}

void LanguageManager::OnManagerDestroy() {
  // Undoes the subscription made in InitManager, so no scene load calls a destroyed manager.
  eng::SceneManager::sceneLoaded().Remove(this, &LanguageManager::OnSceneLoaded);
  ManagerInstance<LanguageManager>::OnManagerDestroy();
}

std::string LanguageManager::LanguageName(Languages language) {
  std::string name = EnumName(language);
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

std::string LanguageManager::CodeText(Codes code) {
  std::string text = EnumName(code);
  std::replace(text.begin(), text.end(), '_', '-');
  return text;
}

LanguageManager::Codes LanguageManager::LanguageToCode(Languages language) const {
  for (const LanguageItem& item : _languageItems)
    if (item.language == language) return item.code;
  return Codes::en;
}

void LanguageManager::SetLanguageCode(Languages language) {
  if (eng::Localization* service = eng::Localization::TryCurrent())
    service->SetLanguageAndCode(LanguageName(language), CodeText(LanguageToCode(language)), true, false);
  else
    LogError("No localization service: the language cannot change");
  // Runs even without a service, so listeners are notified although the language stayed the same.
  LanguageChanged();
  TranslateCustom();
}

LanguageManager::Codes LanguageManager::GetLanguageCode() const {
  const eng::Localization* service = eng::Localization::TryCurrent();
  // Without a service the empty code matches no row and gives en.
  return CodeOf(service ? service->currentLanguageCode() : "");
}

LanguageManager::Codes LanguageManager::CodeOf(const std::string& serviceCode) const {
  std::string s = serviceCode;
  std::replace(s.begin(), s.end(), '-', '_');
  for (const LanguageItem& item : _languageItems) {
    const std::string name = EnumName(item.code);
    // Enum names cannot hold a hyphen, hence the swap above: "zh-CN" becomes "zh_CN" and matches
    // by name. A bare "zh" matches through the "zh_" test, while "zh_TW" fails both and falls
    // through to en.
    if (name == s || (name.find("zh_") != std::string::npos && s == "zh")) return item.code;
  }
  return Codes::en;
}

VectorSprite* LanguageManager::GetFlagSprite() const {
  const Codes code = GetLanguageCode();
  for (const LanguageItem& item : _languageItems)
    if (item.code == code) return item.flag;
  return nullptr;
}

void LanguageManager::RegisterCustomLocalization(eng::Component* target) {
  assert(!target || dynamic_cast<ICustomLocalization*>(target) &&
                        "RegisterCustomLocalization takes components that implement ICustomLocalization");
  // Repeats the test because assert vanishes under NDEBUG; null and unsuitable components are then
  // ignored.
  if (target && dynamic_cast<ICustomLocalization*>(target)) _customLocalization.emplace_back(target);
}

void LanguageManager::RemoveCustomLoclization(eng::Component* target) {
  auto it = std::find_if(_customLocalization.begin(), _customLocalization.end(),
                         [target](const eng::Ref<eng::Component>& r) { return r.Get() == target; });
  if (it != _customLocalization.end()) _customLocalization.erase(it);
}

void LanguageManager::TranslateCustom() {
  // A snapshot: a text may register or remove texts while it translates.
  const std::vector<eng::Ref<eng::Component>> targets = _customLocalization;
  // Dead handles fail the cast and are skipped. A text registered during this pass waits for the
  // next language change.
  for (const auto& target : targets)
    if (auto* text = dynamic_cast<ICustomLocalization*>(target.Get())) text->Translate();
}

void LanguageManager::CleanUpCustomLocalization() {
  std::erase_if(_customLocalization, [](const eng::Ref<eng::Component>& r) { return !r; });
}

void LanguageManager::OnSceneLoaded(eng::Scene*, eng::LoadSceneMode) {
  CleanUpCustomLocalization();
}
