#pragma once
// Base of every long-lived service: logs under its own class name, initialises once, can run a test
// mode, and by default keeps its object across scene loads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/framework/managers/IManagerInitializer.h"

class Manager : public eng::Component, public IManagerInitializer {
  ENG_TYPE(Manager, eng::Component)

  enum class Logging { None = 0, OnScreen = 1, Console = 2 };
  enum class LOG_TYPE { INFO = 0, WARNING = 1, ERROR = 2 };

  // Raised by every Log, LogWarning and LogError call, after the manager's own output.
  eng::Event<std::string, LOG_TYPE> OnVerbose;
  Logging logging = Logging::Console;
  bool testMode = false;
  bool dontDestroy = true;

  void Fields(eng::FieldVisitor& v);

  // Marks the manager initialised (what keeps `script` from initialising it again) and runs
  // TestMode when testMode is set. Overrides call it.
  void InitManager() override;
  bool IsManagerInitialized() const { return _isManagerInitialized; }
  virtual void TestMode() {}

  // The run-time class name without namespace.
  std::string GetManagerName() const;
  // The manager name lower-cased plus "_": the prefix of the manager's own preference keys.
  virtual std::string GetSavePrefix() const;

  void Log(const std::string& text);
  // Only OnVerbose subscribers see warnings; nothing reaches the debug log.
  void LogWarning(const std::string& text);
  // Always written to the debug log at error level, framed so it stands out.
  void LogError(const std::string& text);
  const std::string& OnScreenLog() const { return _logStr; }

  // The base creation hook: keeps the object across scene loads when dontDestroy is set.
  void OnCreate() override;

 protected:
  std::string _logStr;
  bool _isManagerInitialized = false;
};

ENG_ENUM(Manager::Logging, {"None", 0}, {"OnScreen", 1}, {"Console", 2})
ENG_ENUM(Manager::LOG_TYPE, {"INFO", 0}, {"WARNING", 1}, {"ERROR", 2})
