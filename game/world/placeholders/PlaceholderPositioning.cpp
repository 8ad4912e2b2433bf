#include "game/world/placeholders/PlaceholderPositioning.h"

#include <cmath>

#include "engine/core/Random.h"

eng::Vec2 PlaceholderPositioning::RandomInsideUnitCircle() {
  for (;;) {
    const eng::Vec2 p{eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1) return p;
  }
}

eng::Vec3 PlaceholderPositioning::RandomInsideUnitSphere() {
  for (;;) {
    const eng::Vec3 p{eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f),
                      eng::Random::Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
  }
}

eng::Vec3 PlaceholderPositioning::OnCircle(int index, int amount, float radius) {
  // The spawner asks with amount -1 ("no count"): index 0 then lies at 0 degrees like any other
  // first item. Only an amount of 0 has no angle step; it places at the centre.
  if (amount == 0) return {};
  const float angle = 360.0f / static_cast<float>(amount) * static_cast<float>(index) * eng::DEG2RAD;
  return {std::cos(angle) * radius, std::sin(angle) * radius, 0};
}

float PlaceholderPositioning::RoundHalfEven(float v) {
  return std::nearbyint(v);
}
