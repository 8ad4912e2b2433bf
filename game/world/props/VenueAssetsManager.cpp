/*
 * Swaps the set of live decoration copies when the venue changes and forwards progress to them.
 * SetVenue gives the new copies no progress, so OnStart calls SetProgress after it; in the other
 * order the value would miss them.
 */
#include "game/world/props/VenueAssetsManager.h"

#include "engine/core/Engine.h"
#include "game/world/props/MaskContainer.h"

void VenueAssetsManager::OnStart() {
  if (startVenue) {
    SetVenue(startVenue);
    SetProgress(startProgress);
  }
}

void VenueAssetsManager::SetVenue(VenueAssetsData* venue) {
  if (!venue || venue == _venue) return;
  // This also resets _venue to null, so the new venue must be stored after it.
  DestroyActiveAssets();
  _venue = venue;
  for (auto& templ : venue->assets) {
    VenueAsset* source = templ.Get();
    if (!source) continue;
    eng::GameObject* copy = eng::Instantiate(source->gameObject());
    if (!eng::IsAlive(copy)) continue;
    _activeAssets.emplace_back(copy->GetComponent<VenueAsset>());
  }
  if (MaskContainer* mask = MaskContainer::script()) mask->Colorize(venue->frameColor);
}

void VenueAssetsManager::SetProgress(float progress) {
  for (auto& asset : _activeAssets)
    if (VenueAsset* live = asset.Get()) live->SetProgress(progress);
}

void VenueAssetsManager::DestroyActiveAssets() {
  for (auto& asset : _activeAssets)
    if (VenueAsset* live = asset.Get()) eng::Destroy(&live->gameObject());
  _activeAssets.clear();
  _venue = nullptr;
}
