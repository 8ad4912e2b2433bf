/*
 * Converts a line's length into an item count, a spacing and offsets from the start. The count
 * depends on preferredSpacing in both modes; the mode then decides whether that spacing is kept or
 * stretched to reach the end.
 */
#include "game/world/placeholders/PlaceholderEndpointPositioningInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

int PlaceholderEndpointPositioningInfo::SpawnAmountFor(float length) const {
  // Written as a negation so that NaN is rejected along with zero and negative spacing.
  if (!(preferredSpacing > 0)) return 0;
  // A length of 10 at spacing 3 gives 4 items, a length of 9 gives 3.
  const double amount = std::ceil(static_cast<double>(length) / preferredSpacing);
  return static_cast<int>(std::clamp(amount, 0.0, 100000.0));
}

float PlaceholderEndpointPositioningInfo::SpacingFor(float length) const {
  if (spacingMode == SpacingMode::EvenSpacing) return preferredSpacing;
  const int amount = SpawnAmountFor(length);
  // Four items over 10 leave three gaps of about 3.33; a single item has no gap.
  return amount > 1 ? length / static_cast<float>(amount - 1) : 0;
}

int PlaceholderEndpointPositioningInfo::GetSpawnAmount(const eng::Transform& start,
                                                       const eng::Transform& end) const {
  return SpawnAmountFor(eng::Vec2::Distance(start.position2(), end.position2()));
}

float PlaceholderEndpointPositioningInfo::GetSpacing(const eng::Transform& start,
                                                     const eng::Transform& end) const {
  return SpacingFor(eng::Vec2::Distance(start.position2(), end.position2()));
}

eng::Vec3 PlaceholderEndpointPositioningInfo::GetPosition(const eng::Transform& start,
                                                          const eng::Transform& end, int index) const {
  const eng::Vec3 from = start.position();
  const eng::Vec3 to = end.position();
  const eng::Vec3 line = to - from;
  const float length = line.length();
  if (length <= 0) return {};
  // The cap keeps rounding from carrying the last item past the end.
  const float along = std::min(GetSpacing(start, end) * static_cast<float>(index), length);
  return line * (along / length);
}
