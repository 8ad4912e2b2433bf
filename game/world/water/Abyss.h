#pragma once
// A zone that objects fall into (water, swamp, pit): a trigger area taking in every collider whose
// own object carries an AbyssItem that is in no zone yet. Taking in: the item goes to the layer
// "FloatingInWater"; with more than _cleanUpAfterX items listed the oldest destroyable one is
// destroyed (-1: never); the item is listed (unless a child item); Enter(item); then the kind's
// ParseFallIntoAbyss with the impact ratio min(1, speed x 0.0125) (0.5 without a body).
// Release (the item's Leave or WasDestroyed): unlisted, ParseLeaveAbyss, Leave(item); its layer stays.
// Destroying the zone releases every listed item and destroys those it may destroy.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"

class AbyssItem;
class WaterMesh;
namespace eng {
class Rigidbody2D;
}

class Abyss : public Pauseable {
  ENG_TYPE(Abyss, Pauseable)

  static constexpr const char* FLOATING_LAYER = "FloatingInWater";
  static constexpr float SPEED_TO_RATIO = 0.0125f;
  static constexpr float WAVE_POWER = -20;

  eng::Event<AbyssItem*> Enter;
  eng::Event<AbyssItem*> Leave;
  eng::Ref<WaterMesh> mesh;
  int _cleanUpAfterX = 6;

  void Fields(eng::FieldVisitor& v);

  void OnTriggerEnter(eng::Collider2D& other) override;
  void OnDestroy() override;

  const std::vector<eng::Ref<AbyssItem>>& GetItems() const { return _items; }
  // Takes the item in (see above); nothing when empty or already in a zone.
  void FallIntoAbyss(AbyssItem* item);
  void LeaveAbyss(AbyssItem* item);

  // The kind's reaction: by default a wave of ratio x WAVE_POWER at the body's x (with mesh and body).
  virtual void ParseFallIntoAbyss(AbyssItem* item, eng::Rigidbody2D* body, float ratio);
  virtual void ParseLeaveAbyss(AbyssItem*) {}

 private:
  std::vector<eng::Ref<AbyssItem>> _items;
};

class Swamp : public Abyss {
  ENG_TYPE(Swamp, Abyss)
};

class MountainAbyss : public Abyss {
  ENG_TYPE(MountainAbyss, Abyss)
};
