#pragma once
// A box that the player's push breaks apart, once: the intact visual hides, the pieces fly off with
// the push and a random spin, the balloon on it pops, `onCollected` is raised and the box's object is
// destroyed in the same call. Pushes from anything but the player leave it intact.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng
class PushForceReceiver;
class RandomSound;

class DestructibleBox : public Pauseable {
  ENG_TYPE(DestructibleBox, Pauseable)

  static constexpr float MAX_PIECE_TORQUE = 20;

  // Raised at the break when something subscribed.
  eng::Event<> onCollected;
  std::vector<eng::Ref<eng::Rigidbody2D>> _boxPieces;  // inactive until the break
  // The balloon tied to the box, may be empty; popped by its "ExplodeBalloon" method.
  eng::Ref<eng::Component> _balloon;
  eng::Ref<RandomSound> _soundBreakBox;
  eng::Ref<PushForceReceiver> _pushForceReceiver;
  eng::Ref<eng::GameObject> _lit;
  bool _wasBroken = false;

  void Fields(eng::FieldVisitor& v);

  // Follows the receiver's pushes from the start to the destruction.
  void OnStart() override;
  void OnDestroy() override;

  void PlaySoundBreakBox();
  bool WasBroken() const { return _wasBroken; }

 private:
  void OnForceReceived(float angle, eng::Vec2 velocity, float force, float forceRatio,
                       eng::GameObject* other);
  eng::Ref<PushForceReceiver> _subscribed;
};
