/*
 * Shared base behaviour of managers: initialisation with an optional test mode, naming, and
 * logging. Each message goes to OnVerbose as bare text, while the manager's own output adds its
 * name.
 */
#include "game/framework/managers/Manager.h"

#include "engine/core/Engine.h"
#include "game/framework/utils/TextCulture.h"

void Manager::Fields(eng::FieldVisitor& v) {
  v("logging", logging);
  v("testMode", testMode);
  v("dontDestroy", dontDestroy);
}

void Manager::InitManager() {
  // Set before TestMode, so test code that reaches the manager through script does not initialise
  // it again.
  _isManagerInitialized = true;
  if (testMode) {
    eng::Debug::Log("***********testMode ");
    TestMode();
  }
}

std::string Manager::GetManagerName() const {
  return GetType().name;
}

std::string Manager::GetSavePrefix() const {
  // LanguageManager gives "languagemanager_"; renaming a class therefore changes its prefix.
  return TextCulture::ToLower(GetManagerName()) + "_";
}

void Manager::Log(const std::string& text) {
  // Subscribers are told first and whatever logging is set to, even None.
  if (OnVerbose.hasSubscribers()) OnVerbose(text, LOG_TYPE::INFO);
  if (logging == Logging::OnScreen)
    _logStr += "[" + GetManagerName() + "] " + text + "\n";
  else if (logging == Logging::Console)
    eng::Debug::Log("[" + GetManagerName() + "] " + text);
}

void Manager::LogWarning(const std::string& text) {
  if (OnVerbose.hasSubscribers()) OnVerbose(text, LOG_TYPE::WARNING);
}

void Manager::LogError(const std::string& text) {
  const std::string stars21(21, '*');
  const std::string stars57(57, '*');
  eng::Debug::LogError("\n\n" + stars21 + " Manager error " + stars21 + "\n[" + GetManagerName() + "]\n" +
                       text + "\n" + stars57 + "\n");
  if (OnVerbose.hasSubscribers()) OnVerbose(text, LOG_TYPE::ERROR);
}

void Manager::OnCreate() {
  if (dontDestroy) eng::DontDestroyOnLoad(&gameObject());
}
