/*
 * Checks for a template at start, then runs a routine that clones it under the spawner.
 */
#include "game/world/props/SeagulSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/world/props/Seagul.h"

void SeagulSpawner::OnStart() {
  if (!_seagul) {
    eng::Debug::LogError("SeagulSpawner '" + gameObject().name + "' has no _seagul template: set it");
    return;
  }
  StartRoutine(Spawn());
}

eng::Routine SeagulSpawner::Spawn() {
  // With the defaults 2 and 4 the count is 2 or 3; when _maxAmount is not above _minAmount it is
  // exactly _minAmount.
  const int count = _maxAmount > _minAmount ? eng::Random::Range(_minAmount, _maxAmount) : _minAmount;
  for (int i = 0; i < count; ++i) {
    if (!_seagul) break;
    eng::GameObject* made = eng::Instantiate(_seagul->gameObject(), &transform(), false);
    if (Seagul* gull = made ? made->GetComponent<Seagul>() : nullptr) {
      gull->speed = eng::Random::Range(1.0f, 1.5f);
      gull->areaWidth = _areaWidth;
      gull->areaHeight = _areaHeight;
      // Activated after the area is filled in, because the gull's OnStart already picks points
      // from it.
      made->SetActive(true);
    }
    co_await eng::NextFrame();
  }
}
