#pragma once
// Shakes the camera with the music: the mean of the spectrum's bands around 30 % of its range drives
// a random offset. The spectrum comes from the installed spectrum source (the sound system installs
// one that reads its mixer's spectrum); without one it reads silence and the camera stays still.
#include <array>
#include <functional>
#include <span>

#include "game/world/camera/Camera2DPlugin.h"

class Camera2DMusicShake : public Camera2DPlugin {
  ENG_TYPE(Camera2DMusicShake, Camera2DPlugin)

  static constexpr int SPECTRUM_SIZE = 256;
  // Fills all SPECTRUM_SIZE bands (channel 0 of the mixed output, Blackman-Harris window).
  using SpectrumSource = std::function<void(std::span<float, SPECTRUM_SIZE>)>;

  float shakeIntensity = 0.02f;

  void Fields(eng::FieldVisitor& v) { v("shakeIntensity", shakeIntensity); }

  // Replaces the process-wide spectrum source; an empty function restores silence.
  static void SetSpectrumSource(SpectrumSource source);

  eng::Vec2 GetPositionOffsetPostMover(Camera2DMover& mover, CameraInfo& info, float dt) override;

  // The mean of the bands from ratio - ratioRange / 2 for ratioRange of the range (clamped to it).
  float GetAvarageFrequency(float ratio, float ratioRange) const;
  const std::array<float, SPECTRUM_SIZE>& spectrum() const { return _spectrum; }

 private:
  static SpectrumSource& Source();
  std::array<float, SPECTRUM_SIZE> _spectrum{};
};
