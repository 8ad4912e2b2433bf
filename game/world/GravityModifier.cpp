/*
 * Each start overwrites the global gravity, so the last component started decides it.
 */
#include "game/world/GravityModifier.h"

#include "engine/physics/Physics2D.h"

void GravityModifier::OnStart() {
  eng::Physics2D::SetGravity(_gravity);
}
