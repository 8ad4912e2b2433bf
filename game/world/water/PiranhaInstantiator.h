#pragma once
// Spawns a school of 15 to 19 fish (three per frame, as scene-root objects) that swim in shifting
// groups inside _container: an idle cycle picks a few leaders that roam while the rest follow one.
// Whenever something falls into _abyss the idle cycle stops and, through the scene's execution
// queue, a large share of the school chases the item for 2 to 5 seconds; then the idle cycle
// resumes. Fish that chase an item that floats out start roaming. Destroying the instantiator
// destroys its school.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Abyss;
class AbyssItem;
class Fish;
namespace eng {
class BoxCollider2D;
}

class PiranhaInstantiator : public eng::Component {
  ENG_TYPE(PiranhaInstantiator, eng::Component)

  static constexpr int MIN_FISH = 15, MAX_FISH = 19;

  Fish* _prefabFish = nullptr;  // the fish template
  eng::Ref<eng::BoxCollider2D> _container;
  eng::Ref<Abyss> _abyss;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;

  std::vector<eng::Ref<Fish>> GetCloneList() const { return _fishes; }
  // A uniformly chosen element of a non-empty list (asserts otherwise).
  static eng::Ref<Fish> GetRandomFish(const std::vector<eng::Ref<Fish>>& list);
  const std::vector<eng::Ref<Fish>>& GetFishes() const { return _fishes; }
  size_t PendingAttacks() const { return _attackList.size(); }

  // Leaders k = floor(r x count / 2), at least 1.
  static int LeaderCount(float r, int count);
  // Attackers n = floor(r x count) - 1 with r in [0.5, 1], never below 0.
  static int AttackerCount(float r, int count);

  void OnItemEnterWater(AbyssItem* item);
  void OnItemLeaveWater(AbyssItem* item);

 private:
  eng::Routine Spawn();
  eng::Routine Iddle();
  eng::Routine Attack(eng::Ref<AbyssItem> item);
  void EnterWaterReaction();
  void StartIdle();

  std::vector<eng::Ref<Fish>> _fishes;
  std::vector<eng::Ref<AbyssItem>> _attackList;
  eng::Ref<Abyss> _subscribed;
};
