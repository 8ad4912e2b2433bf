#pragma once
// A timed power-up on a player. Lifecycle: started (the kind applies its change) -> running
// (_activeTime counts down unpaused time) -> closing (_isDone; the first clip of _animation plays,
// its end event calls RemoveEffectDone) -> destroyed (the kind undoes its change in its destruction
// hook). The spinner follows the player's aim after every frame, also while paused.
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"

class Player;
namespace eng {
class Animation;
class Transform;
}  // namespace eng

class PowerupEffect : public Pauseable {
  ENG_TYPE(PowerupEffect, Pauseable)

  eng::Ref<Player> player;
  eng::Ref<eng::GameObject> spinner;
  eng::Ref<eng::Animation> _animation;
  float _activeTime = 5;
  bool _isDone = false;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<PowerupEffect>& m) {
    m.Add("RemoveEffectDone", &PowerupEffect::RemoveEffectDone);
  }

  void UpdateWithPause() override;
  void OnAfterFrame() override;

  // Ends the effect: _isDone, then the closing clip (every other clip stopped). Without a closing
  // clip the effect removes itself at once.
  void PowerupDone();
  // Destroys the effect's object (deferred); the kind's destruction hook restores its change.
  void RemoveEffectDone();
};
