/*
 * Rebuilds the list of unseen creatures on every update and gives each a pointer from a pool that
 * grows but does not shrink. The pool and the list are matched by index, so a pointer may serve
 * different creatures from frame to frame.
 */
#include "game/world/camera/OffScreenPointers.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/fighters/body/Creature.h"
#include "game/framework/utils/MathUtils.h"

void OffScreenPointers::OnStart() {
  if (prefab) prefab->SetActive(false);
  _targetCamera = eng::Camera::main();
}

void OffScreenPointers::OnDestroy() {
  for (const eng::Ref<OffScreenPointerGfx>& p : _pointers)
    if (p) eng::Destroy(&p->gameObject());
  _pointers.clear();
}

void OffScreenPointers::OnUpdate() {
  // Hiding all pointers first lets the early returns below leave none on screen, and keeps pooled
  // ones beyond this frame's need hidden.
  for (const eng::Ref<OffScreenPointerGfx>& p : _pointers)
    if (p) p->gameObject().SetActive(false);
  eng::Camera* camera = _targetCamera.Get();
  if (!camera) return;
  // orthographicSize is half the view height: size 5 with aspect 1.6 gives a view 10 high and 16
  // wide.
  const float h = 2 * camera->orthographicSize;
  const float w = h * camera->GetAspect();
  const eng::Vec2 c = camera->transform().position2();
  _notVisibleCreatures.clear();
  for (Creature* creature : Creature::LivingCreatures()) {
    if (&creature->gameObject() == &gameObject() || creature->HasDied()) continue;
    const eng::Vec2 p = creature->transform().position2();
    if (c.x - w / 2 < p.x && p.x < c.x + w / 2 && c.y - h / 2 < p.y && p.y < c.y + h / 2) return;
    _notVisibleCreatures.push_back(creature);
  }
  // A prefab without the component would fill the pool with empty references.
  if (_notVisibleCreatures.empty() || !prefab || !prefab->GetComponent<OffScreenPointerGfx>()) return;
  while (_pointers.size() < _notVisibleCreatures.size())
    _pointers.emplace_back(eng::Instantiate(*prefab)->GetComponent<OffScreenPointerGfx>());
  for (size_t i = 0; i < _notVisibleCreatures.size(); ++i) {
    OffScreenPointerGfx* pointer = _pointers[i].Get();
    if (!pointer) continue;  // destroyed by someone else: that creature gets no pointer
    pointer->gameObject().SetActive(true);
    const eng::Vec2 d = _notVisibleCreatures[i]->transform().position2() - transform().position2();
    const float angle = std::atan2(d.y, d.x) * MathUtils::RAD_TO_DEG;
    // The direction is measured from this object, but the point is laid out around the camera
    // centre. The offset comes off the full size: width 16 less 5 leaves 11, or 2.5 free on each
    // side.
    const eng::Vec2 offset = MathUtils::GetPointOnRect(w - _edgeOffset, h - _edgeOffset, angle);
    pointer->transform().SetPosition(eng::Vec3{c.x + offset.x, c.y + offset.y, 0});
    if (pointer->pointerContainer) pointer->pointerContainer->transform().SetRotation(angle);
  }
}
