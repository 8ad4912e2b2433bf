/*
 * Hands the configured gravity vector to the global physics settings.
 */
#include "game/world/props/GravityChanger.h"

#include "engine/physics/Physics2D.h"

void GravityChanger::Apply() {
  eng::Physics2D::SetGravity(_gravity);
}
