/*
 * Scales a step per axis by the index, subtracts the centring shift and adds fresh jitter, so
 * repeated calls for one index can differ.
 */
#include "game/world/placeholders/PlaceholderPositioningLine.h"

#include "engine/core/Random.h"

eng::Vec3 PlaceholderPositioningLine::GetPosition(int index, int amount) {
  if (amount < 2) return {};
  const float k = static_cast<float>(index);
  // Counts gaps, not items: 5 items over a length of 10 have 4 gaps of 2.5, and item 4 lands on
  // 10. The return above keeps this divisor at 1 or more.
  const float m = static_cast<float>(amount - 1);
  const float horizontal = uniformHorizontalSpacing ? horizontalSpacing * k : horizontalSpacing / m * k;
  const float vertical = uniformHorizontalSpacing ? verticalSpacing * k : verticalSpacing / m * k;
  float shiftX = 0, shiftY = 0;
  if (startFromCenter) {
    shiftX = (uniformHorizontalSpacing ? m * horizontalSpacing : horizontalSpacing) / 2;
    shiftY = (uniformVerticalSpacing ? m * verticalSpacing : verticalSpacing) / 2;
  }
  const float jitterX = eng::Random::Range(-randomHorizontalOffset, randomHorizontalOffset);
  const float jitterY = eng::Random::Range(-randomVerticalOffset, randomVerticalOffset);
  return {horizontal - shiftX + jitterX, vertical - shiftY + jitterY, 0};
}
