#pragma once
// Notices when the player has not pushed for a while: the time since the player's last push runs on
// this component's own pause-aware clock; after `timeToInactive` (4 s) Inactive is raised once, and
// the next push raises Active and starts the count again. A push while active only restarts the
// count. While its layer is paused the clock stands still.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"

class ArrowMovement;
class PlayerController;

class InactivityDetection : public Pauseable {
  ENG_TYPE(InactivityDetection, Pauseable)

  static constexpr float timeToInactive = 4;

  eng::Event<> Inactive;
  eng::Event<> Active;
  eng::Ref<PlayerController> playerController;
  float timeSinceLastMove = 0;
  bool isInactive = false;

  void Fields(eng::FieldVisitor& v);

  // Pause registration, then follows the player's pushes (its movement's Move).
  void OnStart() override;
  void OnDestroy() override;
  void UpdateWithPause() override;

 private:
  void DispatchInactive();
  void DispatchActive();
  void OnMove();

  eng::Ref<ArrowMovement> _movement;
};
