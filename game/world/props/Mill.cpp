#include "game/world/props/Mill.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"

void Mill::FixedUpdateWithPause() {
  // Wrapped so that the angle keeps its precision over a long run.
  if (eng::Rigidbody2D* body = _rigidbody.Get())
    body->SetRotation(std::fmod(_speed * totalTimeFixed, 360.0f));
}
