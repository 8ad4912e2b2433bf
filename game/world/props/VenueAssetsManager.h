#pragma once
// The scene's venue dressing. SetVenue replaces the decorations only when the venue really changes
// (the old set is destroyed before the new one is created at the scene root, where the templates
// place them) and colours the arena's rim when the scene has a mask; SetProgress passes the world
// progress ratio to every decoration in creation order. A venue of none changes nothing.
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/managers/StaticInstance.h"
#include "game/world/props/VenueAsset.h"
#include "game/world/props/VenueAssetsData.h"

class VenueAssetsManager : public StaticInstance<VenueAssetsManager> {
  ENG_TYPE(VenueAssetsManager, StaticInstance<VenueAssetsManager>)

  // A venue set in the scene, applied when the manager starts (a scene without segment rules).
  VenueAssetsData* startVenue = nullptr;
  float startProgress = 0;

  void Fields(eng::FieldVisitor& v) {
    v("startVenue", startVenue);
    v("startProgress", startProgress);
  }

  void OnStart() override;

  void SetVenue(VenueAssetsData* venue);
  void SetProgress(float progress);
  // Destroys every active decoration and forgets the venue, so the next SetVenue builds anew.
  void DestroyActiveAssets();

  VenueAssetsData* venue() const { return _venue; }
  const std::vector<eng::Ref<VenueAsset>>& activeAssets() const { return _activeAssets; }

 private:
  std::vector<eng::Ref<VenueAsset>> _activeAssets;
  VenueAssetsData* _venue = nullptr;
};
