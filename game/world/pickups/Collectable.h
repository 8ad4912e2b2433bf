#pragma once
// A pickup that a Collector (or the loot carrying it) collects. Collect runs at most the effects of
// one collection per call: while `canBeCollected` is clear it does nothing at all. Collection
// disables the collider on the pickup's own object, so one touch collects once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class RandomSound;

// Raised with the collector's object, or nullptr when loot collected itself.
using CollectableEvent = eng::Event<eng::GameObject*>;

class Collectable : public eng::Component {
  ENG_TYPE(Collectable, eng::Component)

  CollectableEvent onCollected;
  std::vector<eng::Ref<eng::GameObject>> _itemsToDestroyUponCollect;
  std::vector<eng::Ref<eng::GameObject>> _itemsToHideUponCollect;
  eng::Ref<RandomSound> _sound;  // may be empty
  bool canBeCollected = true;

  void Fields(eng::FieldVisitor& v);

  // Unless refused: onCollected(other), the sound as a detached copy, own collider disabled, the
  // listed objects destroyed / deactivated. canBeCollected stays as it is.
  virtual void Collect(eng::GameObject* other);

 protected:
  // The base collection; false when refused (nothing happened).
  bool CollectBase(eng::GameObject* other);
};
