/*
 * Moves the saved progress on one world and closes after the interlude. SkipWorld changes the data
 * first, then hooks OnDone to the breaker it finds. The breaker stays in _breaker so that OnDone
 * and OnDestroy can drop the subscription.
 */
#include "game/ui/overlays/screens/OverlaySkipWorld.h"

#include <climits>

#include "engine/core/Engine.h"
#include "game/modes/breakers/NewWorldBreakerCircleWorlds.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"
#include "game/world/segments/World.h"
#include "game/world/segments/WorldCollection.h"

void OverlaySkipWorld::Fields(eng::FieldVisitor& v) {
  v("data", data);
  v("worlds", worlds);
}

void OverlaySkipWorld::Methods(eng::MethodTable<OverlaySkipWorld>& m) {
  m.Add("SkipWorld", &OverlaySkipWorld::SkipWorld);
  m.Add("OnDone", &OverlaySkipWorld::OnDone);
}

void OverlaySkipWorld::Open() {
  OverlayAnimated::Open();
  EventTool::LogEvent(IMPRESSION_EVENT);
  VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "Ad", "world_skip", "impression");
}

void OverlaySkipWorld::SkipWorld() {
  // Without data or worlds no progress changes and the screen just closes.
  if (!data || !worlds || worlds->GetWorlds().empty()) {
    OnDone();
    return;
  }
  const int count = static_cast<int>(worlds->GetWorlds().size());
  const int i = worlds->GetWorldIndexById(data->SavedVenueId());
  data->SetTriesInCurrentWorld(0);
  const int cleared = data->WorldsCleared();
  // The count stops at INT_MAX, where adding 1 would overflow.
  data->SetWorldsCleared(cleared < INT_MAX ? cleared + 1 : cleared);
  // The order wraps: with 5 worlds, index 3 leads to 4, and 4 leads back to 0.
  if (World* next = worlds->GetWorldByIndex(i + 1 < count ? i + 1 : 0)) data->SetSavedVenueId(next->id);
  // Must come before the reference is replaced, or the earlier breaker would keep its handler.
  if (Breaker* breaker = _breaker.Get()) breaker->Done.Remove(this, &OverlaySkipWorld::OnDone);
  _breaker.Reset(eng::FindObjectOfType<NewWorldBreakerCircleWorlds>(true));
  if (Breaker* breaker = _breaker.Get())
    breaker->Done.Add(this, &OverlaySkipWorld::OnDone);
  else
    OnDone();  // no interlude to wait for
}

void OverlaySkipWorld::OnDone() {
  if (Breaker* breaker = _breaker.Get()) breaker->Done.Remove(this, &OverlaySkipWorld::OnDone);
  OverlayAnimated::Close();
}

void OverlaySkipWorld::OnDestroy() {
  if (Breaker* breaker = _breaker.Get()) breaker->Done.Remove(this, &OverlaySkipWorld::OnDone);
  OverlayAnimated::OnDestroy();
}
