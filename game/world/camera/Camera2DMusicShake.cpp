/*
 * Each step refills the spectrum from the shared source, averages a slice of it and scales a
 * random point of the unit disc by that mean. No easing is applied, so the offset jumps freely
 * between steps.
 */
#include "game/world/camera/Camera2DMusicShake.h"

#include <algorithm>

#include "game/world/camera/Camera2DShake.h"

Camera2DMusicShake::SpectrumSource& Camera2DMusicShake::Source() {
  static SpectrumSource source;
  return source;
}

void Camera2DMusicShake::SetSpectrumSource(SpectrumSource source) {
  Source() = std::move(source);
}

eng::Vec2 Camera2DMusicShake::GetPositionOffsetPostMover(Camera2DMover&, CameraInfo&, float) {
  // Cleared first, so a missing source leaves zeros, not the last step's bands.
  _spectrum.fill(0.0f);
  if (Source()) Source()(std::span<float, SPECTRUM_SIZE>(_spectrum));
  const float a = GetAvarageFrequency(0.3f, 0.1f);
  // At the default intensity the largest offset is 4 times the mean.
  return Camera2DShake::RandomInsideUnitCircle() * (shakeIntensity * a * 200.0f);
}

float Camera2DMusicShake::GetAvarageFrequency(float ratio, float ratioRange) const {
  // In double: 0.3 and 0.1 must give bands 64 to 88, which float rounding would shift by one.
  const double size = SPECTRUM_SIZE;
  const double r = ratio;
  const double range = ratioRange;
  const int start = std::max(0, static_cast<int>(r * size - range * 0.5 * size));
  // 25.6 bands truncate to 25, so a start of 64 gives an exclusive end of 89.
  const int end = std::min(SPECTRUM_SIZE, static_cast<int>(range * size) + start);
  if (end <= start) return 0.0f;
  float sum = 0;
  for (int i = start; i < end; ++i) sum += _spectrum[static_cast<size_t>(i)];
  return sum / static_cast<float>(end - start);
}
