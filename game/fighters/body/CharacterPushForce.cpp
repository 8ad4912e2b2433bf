#include "game/fighters/body/CharacterPushForce.h"

#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DPunchRotation.h"
#include "game/framework/managers/VibrationManager.h"

void CharacterPushForce::ResolveCollision(const eng::Collision2D& collision, float angle, float force,
                                          float forceRatio, float dir) {
  PushForce::ResolveCollision(collision, angle, force, forceRatio, dir);
  // The arena's camera rig always carries the roll plugin; a scene without a camera rolls nothing.
  if (Camera2D* camera = Camera2D::script())
    if (auto* punch = camera->GetPlugin<Camera2DPunchRotation>()) punch->Punch(forceRatio * 4.5f * dir);
  if (forceRatio >= 0.5f)
    if (VibrationManager* vibration = VibrationManager::script()) vibration->VibrateLight();
}
