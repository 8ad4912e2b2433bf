#pragma once
// Loot the player knocks loose: the first Collectable on this object or below stays locked until the
// first push that the player (an object carrying a Player) delivers to the fighter's receiver; the
// loot then leaves the fighter, flies up and along the push, and collects itself after 0.1 s of
// pause-aware time. Pushes by enemies or hazards leave it hanging. Its body may ride unsimulated on
// the fighter (so that it follows it); it is switched on when the loot comes loose.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/pause/Pauseable.h"

class Collectable;
class PushForceReceiver;
namespace eng {
class Rigidbody2D;
}

class CharacterLoot : public Pauseable {
  ENG_TYPE(CharacterLoot, Pauseable)

  static constexpr float _pickupTime = 0.1f;

  eng::Ref<eng::Rigidbody2D> _rigidbody;  // the loot's own body

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;

  bool IsLoose() const { return _loose; }

 private:
  void ForceReceived(float angle, eng::Vec2 velocity, float force, float forceRatio, eng::GameObject* other);
  eng::Routine Pickup();

  eng::Ref<PushForceReceiver> _pushReceiver;
  eng::Ref<Collectable> _collectable;
  bool _loose = false;
};
