#include "game/publisher/VindleAnalyticsManager.h"

#include "engine/core/Engine.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleLogType.h"

namespace {

eng::Ref<VindleAnalyticsManager>& Stored() {
  static eng::Ref<VindleAnalyticsManager> instance;
  return instance;
}

// The outside services' entry points. Each writes what it would send.
void SendDesign(const std::string& name) {
  LogTool::Log(name, __FILE__, "DesignEvent");
}
void SendStats(const std::string& name, const std::string& label) {
  LogTool::Log(name + " " + label, __FILE__, "EventWithLabel");
}
void SendAttribution(const std::string& token) {
  LogTool::Log(token, __FILE__, "LogEventToken");
}
void SendSdkEventLog(const std::string& sort, const std::string& position, const std::string& type) {
  LogTool::Log("sort=" + sort + " type=" + type + " position=" + position, __FILE__, "VindleEventLog");
}

}  // namespace

VindleAnalyticsManager* VindleAnalyticsManager::Instance() {
  if (VindleAnalyticsManager* stored = Stored().Get()) return stored;
  if (auto* found = eng::FindObjectOfType<VindleAnalyticsManager>()) {
    eng::Debug::LogWarning(
        "A VindleAnalyticsManager object already exists in this scene - you should never have more than one "
        "per scene!");
    Stored().Reset(found);
    return found;
  }
  eng::GameObject* go = eng::Engine::Current().CreateObject("VindleAnalyticsManager");
  eng::DontDestroyOnLoad(go);
  Stored().Reset(go->AddComponent<VindleAnalyticsManager>());
  return Stored().Get();
}

void VindleAnalyticsManager::OnDestroy() {
  if (Stored() == this) Stored().Reset();
}

std::optional<std::string> VindleAnalyticsManager::GetString(const std::string& separator, const std::string& a,
                                                             const std::string& b, const std::string& c) {
  if (a.empty()) return std::nullopt;
  if (b.empty()) return a;
  if (c.empty()) return a + separator + b;
  return a + separator + b + separator + c;
}

void VindleAnalyticsManager::DesignEvent(int targets, const std::string& first, const std::string& second,
                                         const std::string& third) {
  using namespace VindleLogType;
  if (targets & (Attribution | InstallTracking))
    eng::Debug::LogError("Three-part design events are not supported for the attribution and install "
                         "tracking targets");
  if (targets & Analytics) {
    if (auto name = GetString(":", first, second, third)) SendDesign(*name);
  }
  if (targets & VindleSdk) SendSdkEventLog(first, second, third);
  if (targets & EventStats) {
    auto name = GetString("_", first, second, third);
    if (name && name->size() < 40)
      SendStats(*name, "");
    else if (name)
      LogTool::Log("event name too long: " + *name, __FILE__, "DesignEvent");
  }
}

void VindleAnalyticsManager::LogEvent(int targets, const std::string& eventName, const std::string& label) {
  using namespace VindleLogType;
  if (targets & EventStats) SendStats(eventName, label);
  if (targets & Analytics) SendDesign(eventName + label);
  if (targets & Attribution) SendAttribution(eventName + label);
}
