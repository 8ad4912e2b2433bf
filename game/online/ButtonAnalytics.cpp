/*
 * Turns button clicks into analytics events. An allowed click first sends fixed publisher events
 * when the tracking id contains one of three known fragments, then goes through Track; a denied
 * click reaches Track only when denied clicks are tracked. Track stops at a button without an id,
 * and otherwise hands the name built by TrackString to the AnalyticsManager.
 */
#include "game/online/ButtonAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/online/AnalyticsManager.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

namespace {

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// The three tests are independent substring searches, so an id holding two fragments sends both
// sets of publisher events. An empty id matches none of them and ends in the warning of Track.
void ButtonAnalytics::ClickAllowed(ButtonBase* /*button*/) {
  // The publisher's own funnel events of three screens, in addition to the design event.
  if (Contains(trackingId, "mainmenu:gamemode")) {
    EventTool::LogEvent("2P_click");
    VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "User_Processes", "2P", "click");
  }
  if (Contains(trackingId, "revive:skip")) {
    VindleAnalyticsManager::DesignEvent(VindleLogType::Analytics + VindleLogType::CloudAnalytics,
                                        "revive_close", std::nullopt, std::nullopt);
    VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "Ad", "revive", "close");
  }
  if (Contains(trackingId, "ads:next_mission")) {
    EventTool::LogEvent("next_mission_impression");
    VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "Ad", "next_mission", "impression");
  }
  Track(false);
}

void ButtonAnalytics::ClickDenied() {
  if (trackDeniedClicks) Track(true);
}

// For trackingId "shop:buy", a denied click in scene "Menu" with trackScene set builds
// "button:shop:buy:denied:Menu", which then passes through MakeEventNameSafe as a whole.
std::string ButtonAnalytics::TrackString(bool denied) const {
  std::string name = std::string("button") + SEPARATOR + trackingId;
  if (denied) name += std::string(SEPARATOR) + "denied";
  if (trackScene) {
    const eng::Scene* scene = eng::SceneManager::activeScene();
    name +=
        std::string(SEPARATOR) + AnalyticsManager::MakeEventNameSafe(scene ? scene->name() : std::string());
  }
  return AnalyticsManager::MakeEventNameSafe(name);
}

void ButtonAnalytics::Track(bool denied) {
  LogTool::Log("function Track  trackingId=" + trackingId, __FILE__, "Track");
  if (trackingId.empty()) {
    eng::Debug::LogWarning("You Havn't set an analytics id for the button " + gameObject().name);
    return;
  }
  // Repeats the test of ClickDenied because Track is public and may be called with denied set from
  // elsewhere.
  if (denied && !trackDeniedClicks) return;
  if (AnalyticsManager* analytics = AnalyticsManager::script()) analytics->TrackEvent(TrackString(denied));
}

std::vector<std::string> ButtonAnalytics::GetTrackingId() {
  return {"button:" + trackingId + (trackScene ? "[SCENE_NAME]" : "")};
}
