/*
 * Bends a grass graphic while a collider stays in its trigger and turns it back after an exit.
 * OnTriggerStay steps the rotation toward BendGoal; OnTriggerExit starts the Straighten routine.
 * `_straightening` marks that routine as running, so a new contact can stop it before both turn
 * the graphic.
 */
#include "game/world/props/Grass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace {
// Turns from toward to by at most maxDelta degrees, the shorter way round.
float TurnTowards(float from, float to, float maxDelta) {
  // From 350 to 10 the difference is 20, not -340, so a step of 5 gives 355.
  const float delta = eng::mathf::DeltaAngle(from, to);
  if (std::fabs(delta) <= maxDelta) return to;
  return from + (delta > 0 ? maxDelta : -maxDelta);
}
}  // namespace

void Grass::OnCreate() {
  if (eng::GameObject* gfx = _gfx.Get()) _originalRotation = gfx->transform().localRotation();
}

float Grass::BendGoal(float dx) const {
  // The bend is full at the centre and half of `_maxBend` at half of BEND_REACH.
  const float bend = std::min(1.0f, 1.0f - std::fabs(dx) / BEND_REACH) * _maxBend;
  return dx < 0 ? _originalRotation - bend : _originalRotation + bend;
}

void Grass::OnTriggerStay(eng::Collider2D& other) {
  if (_straightening) {
    StopRoutine(_straighten);
    _straightening = false;
  }
  eng::GameObject* gfxObject = _gfx.Get();
  if (!gfxObject) return;
  eng::Transform* gfx = &gfxObject->transform();
  const float dx = other.transform().position().x - transform().position().x;
  gfx->SetLocalRotation(
      TurnTowards(gfx->localRotation(), BendGoal(dx), _bendSpeed * eng::Time::fixedDeltaTime()));
}

void Grass::OnTriggerExit(eng::Collider2D&) {
  if (!gameObject().activeInHierarchy()) return;
  // Restarting keeps a single routine when several colliders leave in turn.
  if (_straightening) StopRoutine(_straighten);
  _straightening = true;
  _straighten = StartRoutine(Straighten());
}

eng::Routine Grass::Straighten() {
  // The graphic is looked up again after each wait, because it may be gone by then.
  while (eng::GameObject* gfxObject = _gfx.Get()) {
    eng::Transform* gfx = &gfxObject->transform();
    const float angle =
        TurnTowards(gfx->localRotation(), _originalRotation, _straightenSpeed * eng::Time::deltaTime());
    gfx->SetLocalRotation(angle);
    // Exact equality works here because TurnTowards returns the target itself once the rest fits
    // in one step.
    if (angle == _originalRotation) break;
    co_await eng::NextFrame();
  }
  _straightening = false;
}
