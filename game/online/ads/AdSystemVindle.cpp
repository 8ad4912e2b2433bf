/*
 * Builds the two ad objects under its own transform before the base initialisation runs, so both
 * ads exist by the time that begins.
 */
#include "game/online/ads/AdSystemVindle.h"

#include "engine/core/Engine.h"

namespace {

template <class T>
T* CreateChild(eng::Transform& parent, const char* name) {
  eng::GameObject* child = eng::Engine::Current().CreateObject(name);
  child->transform().SetParent(&parent);
  return child->AddComponent<T>();
}

}  // namespace

void AdSystemVindle::InitManager() {
  Log("InitManager();");
  // The two checks let a repeated InitManager keep the existing children instead of adding
  // duplicates.
  if (!_interstitial)
    _interstitial.Reset(CreateChild<AdDataVindleInterstitial>(transform(), "AdDataVindleInterstitial"));
  if (!_rewarded) _rewarded.Reset(CreateChild<AdDataVindleRewarded>(transform(), "AdDataVindleRewarded"));
  AdSystem::InitManager();
}
