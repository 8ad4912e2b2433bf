/*
 * Shoves the creature sideways at random from an endless routine.
 */
#include "game/fighters/enemies/LevelSeletorAI.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"

void LevelSeletorAI::OnStart() {
  Creature::OnStart();
  StartRoutine(Move());
}

eng::Routine LevelSeletorAI::Move() {
  for (;;) {
    if (eng::Random::value() > 0.3f)
      if (eng::Rigidbody2D* body = thisRigidbody.Get()) body->AddForce({eng::Random::Range(-300.0f, 300.0f), 0});
    // Waits even when no shove was given; without it the loop would never yield.
    co_await eng::WaitSeconds(eng::Random::Range(2.0f, 3.0f));
  }
}
