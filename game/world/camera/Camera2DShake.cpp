/*
 * Shake only adds time and raises the flag; the per-step call spends that time and draws a fresh
 * random point each step. The flag drops on the first step that begins with no time left, one step
 * after the last shaken one.
 */
#include "game/world/camera/Camera2DShake.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/world/camera/Camera2D.h"

void Camera2DShake::Shake() {
  _timeLeft += shakeTime;
  _isShaking = true;
  if (VibrationManager* vibration = VibrationManager::script()) vibration->VibrateLight();
}

eng::Vec2 Camera2DShake::GetPositionOffsetPostMover(Camera2DMover&, CameraInfo&, float dt) {
  if (_timeLeft > 0) {
    _timeLeft -= dt;
    return RandomInsideUnitCircle() * (_timeLeft * shakeIntensity);
  }
  _isShaking = false;
  return {};
}

eng::Vec2 Camera2DShake::RandomInsideUnitCircle() {
  const float angle = eng::Random::value() * 2.0f * eng::PI;
  // The square root spreads points evenly over the area; a plain random radius would crowd them at
  // the centre.
  const float radius = std::sqrt(eng::Random::value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

void Camera2DShake::ShakeSceneCamera() {
  if (Camera2D* driver = Camera2D::script()) {
    if (Camera2DShake* shake = driver->GetPlugin<Camera2DShake>()) shake->Shake();
  }
}
