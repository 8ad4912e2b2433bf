/*
 * Drives a school of fish through routines that hand over to one another: Spawn fills _fishes,
 * subscribes to the abyss and starts Iddle, which regroups the school until it is stopped. An item
 * entering stops the running routines and queues a reaction, which starts Attack; Attack ends by
 * starting Iddle again. The routines steer fish only through their mode, target and speedModfier,
 * and pick from copies of _fishes, so the school's own list stays whole.
 */
#include "game/world/water/PiranhaInstantiator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/framework/ExecutionManager.h"
#include "game/world/water/Abyss.h"
#include "game/world/water/AbyssItem.h"
#include "game/world/water/Fish.h"

void PiranhaInstantiator::Fields(eng::FieldVisitor& v) {
  v("_prefabFish", _prefabFish);
  v("_container", _container);
  v("_abyss", _abyss);
}

void PiranhaInstantiator::OnStart() {
  if (!_prefabFish) {
    eng::Debug::LogError("PiranhaInstantiator '" + gameObject().name +
                         "' has no _prefabFish: set its fish template");
    return;
  }
  StartRoutine(Spawn());
}

void PiranhaInstantiator::OnDestroy() {
  StopAllRoutines();
  // _subscribed is set only once the handlers are added, so a spawn cut short leaves nothing to
  // remove here.
  if (Abyss* abyss = _subscribed.Get()) {
    abyss->Enter.Remove(this, &PiranhaInstantiator::OnItemEnterWater);
    abyss->Leave.Remove(this, &PiranhaInstantiator::OnItemLeaveWater);
  }
  _subscribed.Reset();
  for (auto& fish : _fishes)
    if (Fish* f = fish.Get()) eng::Destroy(&f->gameObject());
  _fishes.clear();
}

eng::Ref<Fish> PiranhaInstantiator::GetRandomFish(const std::vector<eng::Ref<Fish>>& list) {
  assert(!list.empty() && "GetRandomFish of an empty list: test the list first");
  // The upper end of the integer Range is excluded, so 4 fish give indices 0 to 3.
  return list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

int PiranhaInstantiator::LeaderCount(float r, int count) {
  // For 18 fish, r = 0.9 gives floor(8.1) = 8 leaders; r = 0.1 gives 0, raised to 1. At most half
  // of a school of two or more leads.
  const int k = static_cast<int>(std::floor(r * static_cast<float>(count) / 2));
  return k < 2 ? 1 : k;
}

int PiranhaInstantiator::AttackerCount(float r, int count) {
  // For 18 fish, r = 0.5 gives 8 attackers and r = 1 gives 17, so at least one fish of a non-empty
  // school is left out.
  return std::max(0, static_cast<int>(std::floor(r * static_cast<float>(count))) - 1);
}

eng::Routine PiranhaInstantiator::Spawn() {
  _fishes.clear();
  const int amount = eng::Random::Range(MIN_FISH, MAX_FISH + 1);
  co_await eng::NextFrame();
  for (int i = 0; i < amount; ++i) {
    if (!_prefabFish) co_return;
    eng::GameObject* made =
        eng::Instantiate(_prefabFish->gameObject(), transform().position(), transform().rotation(), nullptr);
    if (Fish* fish = made ? made->GetComponent<Fish>() : nullptr) {
      fish->thruttleSpeed = static_cast<float>(eng::Random::Range(200, 340));
      fish->turn = static_cast<float>(eng::Random::Range(5, 20));
      fish->container = _container;
      // Activation comes after speed, turn and container are set, so the fish does not go active
      // with the template's values.
      made->SetActive(true);
      _fishes.emplace_back(fish);
    }
    // Waits after fish 3, 6, 9 and so on, but not after the last: 15 fish take four waits.
    if (i + 1 < amount && (i + 1) % 3 == 0) co_await eng::NextFrame();
  }
  // Subscribing after the last fish matters: OnItemEnterWater stops all routines and would
  // otherwise cut the spawn short.
  if (Abyss* abyss = _abyss.Get()) {
    abyss->Enter.Add(this, &PiranhaInstantiator::OnItemEnterWater);
    abyss->Leave.Add(this, &PiranhaInstantiator::OnItemLeaveWater);
    _subscribed = _abyss;
  }
  StartIdle();
}

void PiranhaInstantiator::StartIdle() {
  StartRoutine(Iddle());
}

// Has no end of its own; StopAllRoutines is what ends it. Each round deals out the roles afresh.
eng::Routine PiranhaInstantiator::Iddle() {
  for (;;) {
    std::vector<eng::Ref<Fish>> working = GetCloneList();
    // Fish may have been destroyed since the last round; the loops below dereference every entry
    // unchecked.
    std::erase_if(working, [](const eng::Ref<Fish>& f) { return !f; });
    if (!working.empty()) {
      const int k = LeaderCount(eng::Random::value(), static_cast<int>(working.size()));
      std::vector<eng::Ref<Fish>> leaders;
      for (int i = 0; i < k && !working.empty(); ++i) {
        const size_t at = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(working.size())));
        eng::Ref<Fish> leader = working[at];
        // Taking the leader out prevents a second pick and leaves exactly the followers in
        // `working`.
        working.erase(working.begin() + static_cast<std::ptrdiff_t>(at));
        leader->SetMode(Fish::Mode::ACT_ON_YOUR_OWN);
        // Back to 1, which removes the speed gained in attacks.
        leader->speedModfier = 1;
        leaders.push_back(leader);
      }
      for (auto& follower : working) {
        follower->SetMode(Fish::Mode::FOLLOW);
        follower->speedModfier = 1;
        // `leaders` cannot be empty here, as GetRandomFish demands: LeaderCount gives at least 1
        // and `working` had fish.
        follower->target.Reset(&GetRandomFish(leaders)->gameObject());
      }
    }
    co_await eng::WaitSeconds(eng::Random::Range(1.0f, 15.0f));
  }
}

void PiranhaInstantiator::OnItemEnterWater(AbyssItem* item) {
  // Stops a running Attack as well as the idle cycle, so an interrupted chase never reaches its
  // own StartIdle.
  StopAllRoutines();
  _attackList.emplace_back(item);
  // The queue may run the reaction after this object is gone; the Ref is then empty and nothing
  // happens.
  eng::Ref<PiranhaInstantiator> self(this);
  auto reaction = [self] {
    if (PiranhaInstantiator* me = self.Get()) me->EnterWaterReaction();
  };
  if (ExecutionManager* queue = ExecutionManager::script())
    queue->ExecuteWhenReady(reaction);
  else
    reaction();  // no queue in the scene: react at once
}

void PiranhaInstantiator::EnterWaterReaction() {
  if (_attackList.empty()) return;
  // Items are taken in order of arrival, one per reaction; one destroyed while waiting starts no
  // attack.
  eng::Ref<AbyssItem> item = _attackList.front();
  _attackList.erase(_attackList.begin());
  if (item) StartRoutine(Attack(item));
}

eng::Routine PiranhaInstantiator::Attack(eng::Ref<AbyssItem> item) {
  std::vector<eng::Ref<Fish>> working = GetCloneList();
  std::erase_if(working, [](const eng::Ref<Fish>& f) { return !f; });
  const int n = AttackerCount(eng::Random::Range(0.5f, 1.0f), static_cast<int>(working.size()));
  for (int i = 0; i < n && !working.empty(); ++i) {
    const size_t at = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(working.size())));
    Fish* fish = working[at].Get();
    working.erase(working.begin() + static_cast<std::ptrdiff_t>(at));
    fish->SetMode(Fish::Mode::FOLLOW);
    fish->target.Reset(item ? &item->gameObject() : nullptr);
    // Repeated attacks without an idle round between them add up: from 1, four of them reach the
    // cap of 2.
    if (fish->speedModfier < 2) fish->speedModfier += 0.25f;
  }
  co_await eng::WaitSeconds(eng::Random::Range(2.0f, 5.0f));
  StartIdle();
}

void PiranhaInstantiator::OnItemLeaveWater(AbyssItem* item) {
  if (!item) return;
  for (auto& fish : _fishes) {
    Fish* f = fish.Get();
    // Only fish chasing this very item lose their target; Fish itself then switches them from
    // FOLLOW to roaming.
    if (f && f->target.Get() == &item->gameObject()) f->target.Reset();
  }
}
