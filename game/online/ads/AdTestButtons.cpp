#include "game/online/ads/AdTestButtons.h"

#include "engine/core/Log.h"
#include "game/online/ads/Ads.h"
#include "game/publisher/LogTool.h"

namespace {

// The markers of a click; answers whether it asked for the rewarded ad.
bool ClickLines(const std::string& typeName, AdButtonType type) {
  eng::Debug::LogError(typeName + "OnPointerClick");
  const bool rewarded = type == AdButtonType::REWARDED;
  LogTool::Log("[" + typeName + "]OnPointerClick Type." + (rewarded ? "REWARDED" : "INTERSTITIAL"), __FILE__,
               "OnPointerClick");
  return rewarded;
}

}  // namespace

void AdShowButton::OnPointerClick(eng::PointerEventData& /*e*/) {
  if (!ClickLines(GetType().name, _adType)) return;
  if (AdData* rewarded = Ads::Rewarded()) rewarded->Show("default");
}

void AdCacheButton::OnPointerClick(eng::PointerEventData& /*e*/) {
  ClickLines(GetType().name, _adType);
}
