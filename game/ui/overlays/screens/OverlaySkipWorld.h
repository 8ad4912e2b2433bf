#pragma once
// The offer to skip a world the player is stuck in: after the screen's rewarded video the saved
// world moves on to the next one (counted as cleared, its tries back to 0), and the screen closes
// when the scene's world-change interlude has played (at once when the scene has none).
#include "engine/core/Ref.h"
#include "game/ui/overlays/OverlayAnimated.h"

class Breaker;
class VenueProgressData;
class WorldCollection;

class OverlaySkipWorld : public OverlayAnimated {
  ENG_TYPE(OverlaySkipWorld, OverlayAnimated)

  static constexpr const char* IMPRESSION_EVENT = "world_skip_impression";

  VenueProgressData* data = nullptr;
  WorldCollection* worlds = nullptr;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<OverlaySkipWorld>& m);

  void Open() override;
  void OnDestroy() override;
  void SkipWorld();
  void OnDone();

 private:
  eng::Ref<Breaker> _breaker;
};
