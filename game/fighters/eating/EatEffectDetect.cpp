/*
 * Spreads one trigger contact to the push and all listed effects, and cleans up their objects at
 * the end.
 */
#include "game/fighters/eating/EatEffectDetect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/eating/Eater.h"
#include "game/framework/utils/MathUtils.h"

void EatEffectDetect::OnTriggerEnter(eng::Collider2D& other) {
  eng::GameObject& eater = other.gameObject();
  // The Eater must sit on the collider's own object; one on a parent does not count.
  if (!eater.GetComponent<Eater>()) return;
  ++_bites;
  if (eng::Rigidbody2D* body = _body.Get())
    MathUtils::AddForceWithAngle(
        *body, MathUtils::GetAngleToTargetInDegrees(eater.transform().position2(), transform().position2(), false),
        BITE_PUSH);
  for (auto& eatable : _eatables)
    if (Eatable* e = eatable.Get()) e->Eat();
}

void EatEffectDetect::OnDestroy() {
  for (auto& eatable : _eatables) {
    Eatable* e = eatable.Get();
    if (!e) continue;
    eng::GameObject& piece = e->gameObject();
    // A piece already being destroyed, perhaps along with this detector, is not destroyed a second
    // time.
    if (!piece.isDestroying()) eng::Destroy(&piece);
  }
}
