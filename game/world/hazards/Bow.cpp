/*
 * Turns towards the pointer and tracks the primary mouse button once per frame, in the order aim,
 * press, count, release. Counting comes before the release check, so the frame that lets go still
 * adds its time to the draw before Shoot turns that time into an impulse.
 */
#include "game/world/hazards/Bow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/framework/utils/MathUtils.h"

float Bow::ImpulseFor(float downTime) {
  // Held for 0.4 s this gives 2 + 10 x 0.5 = 7; the min stops longer holds at 12.
  return MIN_IMPULSE + DRAW_IMPULSE * std::min(downTime * (1 / FULL_DRAW_TIME), 1.0f);
}

void Bow::OnUpdate() {
  if (eng::Camera* camera = eng::Camera::main()) {
    const eng::Vec2 mouse = eng::Input::mousePosition();
    const eng::Vec2 world = camera->ScreenToWorldPoint(eng::Vec3{mouse.x, mouse.y, 0}).xy();
    // With the pointer exactly on the bow there is no direction to turn to, so the last rotation
    // stays.
    if (world != transform().position2())
      transform().SetRotation(MathUtils::GetAngleToTargetInDegrees(transform().position2(), world, false));
  }
  if (eng::Input::GetMouseButtonDown(0)) {
    _downTime = 0;
    _isDown = true;
  }
  if (_isDown) _downTime += eng::Time::deltaTime();
  if (eng::Input::GetMouseButtonUp(0)) {
    _isDown = false;
    Shoot();
  }
}

eng::GameObject* Bow::Shoot() {
  if (!_arrow) return nullptr;
  eng::GameObject* arrow = eng::Instantiate(*_arrow, transform().position(), transform().rotation());
  // A copy without a body is still returned, it just gets no impulse.
  if (auto* body = arrow->GetComponent<eng::Rigidbody2D>())
    body->AddForce(MathUtils::GetForceFromAngle(arrow->transform().rotation(), ImpulseFor(_downTime)),
                   eng::ForceMode2D::Impulse);
  return arrow;
}
