/*
 * Runs the clock of a timed effect and its shutdown. UpdateWithPause counts down to PowerupDone,
 * which hands over to the closing clip or removes the object directly. Derived effects rely on the
 * resulting OnDestroy to undo their change.
 */
#include "game/world/pickups/PowerupEffect.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/player/Player.h"
#include "game/framework/utils/TarnwickExtensions.h"

void PowerupEffect::Fields(eng::FieldVisitor& v) {
  v("player", player);
  v("spinner", spinner);
  v("_animation", _animation);
  v("_activeTime", _activeTime);
  v("_isDone", _isDone);
}

void PowerupEffect::UpdateWithPause() {
  // Stops the countdown from calling PowerupDone again each frame while the closing clip plays.
  if (_isDone) return;
  _activeTime -= deltaTime;
  if (_activeTime <= 0) PowerupDone();
}

void PowerupEffect::OnAfterFrame() {
  Pauseable::OnAfterFrame();
  eng::GameObject* turn = spinner.Get();
  Player* p = player.Get();
  if (!turn || !p) return;
  ArrowMovement* movement = p->movement.Get();
  // The aim is reached through player, movement and controls; if a link is empty, the spinner
  // keeps its last rotation.
  Controls* controls = movement ? movement->controls.Get() : nullptr;
  if (controls) turn->transform().SetRotation(controls->GetAngle());
}

void PowerupEffect::PowerupDone() {
  _isDone = true;
  eng::Animation* animation = _animation.Get();
  // The state at index 0 is the closing clip, so the order of clips in _animation matters.
  eng::AnimationState* closing = animation ? TarnwickExtensions::GetStateAtIndex(*animation, 0) : nullptr;
  if (!closing) {
    // Without its closing clip nothing would ever remove the effect.
    RemoveEffectDone();
    return;
  }
  animation->Play(closing->name());
}

void PowerupEffect::RemoveEffectDone() {
  eng::Destroy(&gameObject());
}
