/*
 * Shows a ring of world icons and the old and new world texts each time the worlds-cleared count
 * changes. The change starts Show, which fills icons and texts from the saved world, waits a
 * frame, then reveals the container and plays the clip; AnimationDone hides the container again.
 * Only the container is switched on and off, never this component's own object.
 */
#include "game/modes/breakers/NewWorldBreakerCircleWorlds.h"

#include "game/framework/pause/PauseControls.h"
#include "game/modes/breakers/NewWorldBreaker.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/world/segments/World.h"
#include "game/world/segments/WorldCollection.h"

void NewWorldBreakerCircleWorlds::Fields(eng::FieldVisitor& v) {
  v("_animation", _animation);
  v("_worldsCountTextOld", _worldsCountTextOld);
  v("_worldsCountTextNew", _worldsCountTextNew);
  v("_worldTextOld", _worldTextOld);
  v("_worldTextNew", _worldTextNew);
  v("_progressData", _progressData);
  v("_worldCollection", _worldCollection);
  v("_worldIcons", _worldIcons);
  v("container", container);
}

void NewWorldBreakerCircleWorlds::OnStart() {
  Breaker::OnStart();
  if (eng::GameObject* box = container.Get()) box->SetActive(false);
  if (_progressData) {
    _progressData->WorldsClearedChanged.Add(this, &NewWorldBreakerCircleWorlds::OnWorldsClearedChanged);
    _listening = true;
  }
}

void NewWorldBreakerCircleWorlds::OnDestroy() {
  if (_listening && _progressData)
    _progressData->WorldsClearedChanged.Remove(this, &NewWorldBreakerCircleWorlds::OnWorldsClearedChanged);
}

void NewWorldBreakerCircleWorlds::SetWorlds() {
  const int k = _worldCollection && _progressData ? _worldCollection->GetWorldIndexById(_progressData->SavedVenueId()) : 0;
  for (size_t j = 0; j < _worldIcons.size(); ++j) {
    UIVectorImage* icon = _worldIcons[j].Get();
    // With k = 2, icons 0, 1 and 2 show worlds 1, 2 and 3, so icon 1 is the finished world. At k =
    // 0 the first icon asks for index -1 and relies on the collection's wrapping.
    World* shown = _worldCollection ? _worldCollection->GetWorldByIndex(k + static_cast<int>(j) - 1) : nullptr;
    if (icon && shown) icon->picture = shown->GetWorldIcon();
  }
  const int count = _worldCollection ? static_cast<int>(_worldCollection->GetWorlds().size()) : 0;
  // An empty collection gives two null worlds, which selects the placeholder texts.
  World* finished = count > 0 ? _worldCollection->GetWorldByIndex(k) : nullptr;
  World* next = count > 0 ? _worldCollection->GetWorldByIndex(k + 1) : nullptr;
  NewWorldBreaker::WriteWorldChange(_worldsCountTextOld.Get(), _worldsCountTextNew.Get(), _worldTextOld.Get(),
                                    _worldTextNew.Get(), finished, next, _progressData ? _progressData->WorldsCleared() : 1);
}

eng::Routine NewWorldBreakerCircleWorlds::Show() {
  // This must run before the wait: the saved id still names the finished world here, and once the
  // next one is saved every icon and name would move on by one.
  SetWorlds();
  co_await eng::NextFrame();
  if (eng::GameObject* box = container.Get()) box->SetActive(true);
  if (eng::Animation* animation = _animation.Get()) animation->Play();
}

void NewWorldBreakerCircleWorlds::AnimationDone() {
  Breaker::AnimationDone();
  if (eng::GameObject* box = container.Get()) box->SetActive(false);
  if (auto* controls = gameObject().GetComponent<PauseControls>()) controls->Resume();
}
