/*
 * Filters the resolver's finger events by region and by claimed id, then passes them to the
 * virtual area hooks, which raise Down and Up and which subclasses extend.
 */
#include "game/fighters/controls/CornerTouch.h"

#include "game/fighters/controls/FingerData.h"
#include "game/fighters/controls/MultitouchManager.h"

MultitouchResolver* CornerTouch::Resolver() {
  if (MultitouchManager* manager = MultitouchManager::script()) return manager->GetResolver();
  return nullptr;
}

void CornerTouch::OnStart() {
  Controls::OnStart();
  if (MultitouchResolver* resolver = Resolver()) {
    resolver->onFingerDown.Add(this, &CornerTouch::OnFingerDown);
    resolver->onFingerUp.Add(this, &CornerTouch::OnFingerUp);
  }
}

void CornerTouch::OnDestroy() {
  Controls::OnDestroy();
  // The manager is created lazily, so its existence is checked before Resolver() asks for it.
  if (!MultitouchManager::HasInstance()) return;
  if (MultitouchResolver* resolver = Resolver()) {
    resolver->onFingerDown.Remove(this);
    resolver->onFingerUp.Remove(this);
    // This class never adds a move listener, but a subclass may be destroyed in mid-swipe with one
    // still attached.
    resolver->onFingerMove.Remove(this);
  }
}

bool CornerTouch::IsInArea(Type regionType, eng::Vec2 p) {
  switch (regionType) {
    case Type::Everything:
      return true;
    case Type::UpperLeft:
      return p.y > 0.5f && p.x < 0.5f;
    case Type::UpperRight:
      return p.y > 0.5f && p.x > 0.5f;
    case Type::LowerLeft:
      return p.y < 0.5f && p.x < 0.5f;
    case Type::LowerRight:
      return p.y < 0.5f && p.x > 0.5f;
    case Type::Left:
      return p.x < 0.5f;
    case Type::Right:
      return p.x > 0.5f;
  }
  // Reached by values that are no single flag, such as UpperLeft and UpperRight combined (6).
  return false;
}

void CornerTouch::OnFingerDown(FingerData& finger) {
  if (!IsInArea(type, finger.GetViewportPos())) return;
  fingerId = finger.GetFingerId();
  FingerDownInArea(&finger);
}

void CornerTouch::OnFingerUp(FingerData& finger) {
  // After a takeover the first finger's up stops here, so two Downs can be followed by one Up.
  if (finger.GetFingerId() != fingerId) return;
  fingerId = -1;
  FingerUpInArea(&finger);
}

void CornerTouch::FingerDownInArea(FingerData*) {
  Down.Invoke();
}

void CornerTouch::FingerUpInArea(FingerData*) {
  Up.Invoke();
}
