/*
 * Turns pointer input into a target position and eases the content towards it. OnUpdate reads the
 * pointer and calls OnDown, OnDrag or OnUp; none of these moves the content, which only Reposition
 * does at the physics step. OnDown must come first in a drag, because OnDrag and ToContentUnits
 * measure from the positions it stores. A release runs Snap, which picks the new front section and
 * tells the parts through DeActivation.
 */
#include "game/ui/pagers/SectionArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ui/pagers/DeActivateableUIElement.h"

namespace {
// The pointer this frame: the left mouse button, else the first finger.
struct Pointer {
  bool pressed = false, released = false;
  eng::Vec2 screen{};
};

Pointer ReadPointer() {
  Pointer p;
  // The button-up test is needed because on the release frame the button no longer counts as held.
  if (eng::Input::GetMouseButtonDown(0) || eng::Input::GetMouseButtonUp(0) || eng::Input::GetMouseButton(0)) {
    p.pressed = eng::Input::GetMouseButtonDown(0);
    p.released = eng::Input::GetMouseButtonUp(0);
    p.screen = eng::Input::mousePosition();
    return p;
  }
  if (eng::Input::touchCount() > 0) {
    const eng::Touch t = eng::Input::GetTouch(0);
    p.pressed = t.phase == eng::TouchPhase::Began;
    p.released = t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled;
    p.screen = t.position;
  }
  return p;
}

eng::Vec2 ToWorld(eng::Vec2 screen) {
  const eng::Camera* camera = eng::Camera::main();
  return camera ? camera->ScreenToWorldPoint(eng::Vec3(screen)).xy() : screen;
}
}  // namespace

void SectionArea::OnCreate() {
  if (eng::Transform* c = content()) _contentPosition = c->localPosition().xy();
  // Must precede DeActivation, which compares each child with this index.
  _oldSnapIndex = GetCurrCenterIndex();
  DeActivation();
}

void SectionArea::OnUpdate() {
  const Pointer p = ReadPointer();
  if (p.pressed) OnDown(ToWorld(p.screen));
  // The release frame does not call OnDrag, so Snap judges the offset from the last drag frame.
  if (p.released) {
    OnUp();
  } else if (_isDown) {
    OnDrag(ToWorld(p.screen));
  }
}

void SectionArea::OnPhysicsStep() {
  Reposition(eng::Time::fixedDeltaTime());
}

int SectionArea::GetCurrCenterIndex() const {
  const eng::Transform* sections = content();
  if (!sections) return -1;
  const eng::Vec2 here = transform().position2();
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < sections->childCount(); ++i) {
    const float d = (sections->GetChild(i)->position2() - here).length();
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

void SectionArea::OnDown(eng::Vec2 pointer) {
  if (eng::Transform* c = content()) _contentPosition = c->localPosition().xy();
  _startDragPos = pointer;
  _offsetPos = {};
  _isDown = true;
}

void SectionArea::OnUp() {
  _dragDirection = UNDECIDED;
  _isDown = false;
  Snap();
}

void SectionArea::OnDrag(eng::Vec2 pointer) {
  const eng::Vec2 delta = pointer - _startDragPos;
  // The offset spans the whole drag since the press, so it is added to the content position stored
  // then, not to the current one.
  _offsetPos = delta;
  // Once chosen, the direction holds until release. Vertical is tested first, so a first move of
  // (0.5, 0.4) counts as vertical.
  if (_dragDirection == HORIZONTAL) {
    _offsetPos.y = 0;
  } else if (_dragDirection == VERTICAL) {
    _offsetPos.x = 0;
  } else if (std::fabs(delta.y) > DIRECTION_DEADZONE) {
    _dragDirection = VERTICAL;
  } else if (std::fabs(delta.x) > DIRECTION_DEADZONE) {
    _dragDirection = HORIZONTAL;
  } else {
    _offsetPos = {};
  }
  _targetPos = ToContentUnits(_offsetPos) + _contentPosition;
}

eng::Vec2 SectionArea::ToContentUnits(eng::Vec2 worldDelta) const {
  const eng::Transform* sections = content();
  if (!sections) return worldDelta;
  eng::Vec2 from = _startDragPos, to = _startDragPos + worldDelta;
  eng::Canvas* canvas = sections->gameObject().GetComponentInParent<eng::Canvas>(true);
  const bool onScreen = canvas && canvas->rootCanvas()->renderMode == eng::RenderMode::ScreenSpaceOverlay;
  if (onScreen)
    if (const eng::Camera* camera = eng::Camera::main()) {
      from = camera->WorldToScreenPoint(eng::Vec3(from)).xy();
      to = camera->WorldToScreenPoint(eng::Vec3(to)).xy();
    }
  // Subtracting two converted points cancels the parent's position and leaves its scale and
  // rotation: 200 pixels under a parent scaled by 2 become 100 units.
  const eng::Transform* parent = sections->parent();
  return parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
}

void SectionArea::Reposition(float stepTime) {
  // At a step of 0.02 s, t is 0.2: a gap of 100 shrinks to 80, then to 64.
  const float t = stepTime * EASE_SPEED;
  _easePos = {eng::mathf::Lerp(_easePos.x, _targetPos.x, t), eng::mathf::Lerp(_easePos.y, _targetPos.y, t)};
  if (_easePos == _oldUpdatePos) return;
  _oldUpdatePos = _easePos;
  if (eng::Transform* c = content()) c->SetLocalPosition(eng::Vec3(_easePos.x, 0, 0));
}

void SectionArea::Snap() {
  // Strictly greater: with the default threshold of 1, a sideways offset of exactly 1 does not
  // step.
  if (!(std::fabs(_offsetPos.x) > _treshold.x)) return;
  const int c = GetCurrCenterIndex();
  if (c < 0) return;  // no sections
  const eng::Transform* sections = content();
  const int last = sections->childCount() - 1;
  // With three sections and index 2 nearest, a positive offset gives min(3, 2) = 2, so the last
  // section stays in front.
  const int next = _offsetPos.x > 0 ? std::min(c + 1, last) : std::max(c - 1, 0);
  _oldSnapIndex = next;
  _targetPos = -sections->GetChild(next)->localPosition().xy();
  DeActivation();
}

void SectionArea::DeActivation() {
  const eng::Transform* sections = content();
  if (!sections) return;
  for (int i = 0; i < sections->childCount(); ++i)
    DeActivateAndActivateInChildren(*sections->GetChild(i), i == _oldSnapIndex);
}

void SectionArea::DeActivateAndActivateInChildren(eng::Transform& item, bool activate) {
  for (DeActivateableUIElement* part : item.gameObject().GetComponentsInChildren<DeActivateableUIElement>()) {
    if (activate)
      part->Activate();
    else
      part->DeActivate();
  }
}
