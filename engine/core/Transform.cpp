/*
 * Stores position, rotation and scale relative to the parent, and works out world values on demand
 * by walking the _parent chain, so moving a parent needs no update of its children. World setters
 * convert into the parent's space and then go through the local setters, which end in Changed to
 * record the edit. _parent and the parent's _children mirror each other, and SetParent changes
 * both together with the ownership of the object.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

void Transform::Changed() {
  ++_version;
  if (_watched) ++s_watchedChanges;
}

// Sums the counters up the chain, so a change to an ancestor also shows here without children
// being notified.
unsigned Transform::version() const {
  unsigned v = 0;
  for (const Transform* t = this; t; t = t->_parent) v += t->_version;
  return v;
}

void Transform::SetLocalPosition(Vec3 p) {
  _localPosition = p;
  Changed();
}
void Transform::SetLocalRotation(float degrees) {
  _localRotation = degrees;
  Changed();
}
void Transform::SetLocalScale(Vec2 s) {
  _localScale = s;
  Changed();
}

// A per-axis product that ignores rotation: under a parent scaled (2, 1), a child turned by 90
// degrees still reports its own x doubled.
Vec2 Transform::lossyScale() const {
  Vec2 s = _localScale;
  for (const Transform* t = _parent; t; t = t->_parent) s = Vec2::Scale(s, t->_localScale);
  return s;
}

float Transform::rotation() const {
  float r = _localRotation;
  for (const Transform* t = _parent; t; t = t->_parent) r += t->_localRotation;
  return mathf::WrapAngle(r);
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  Vec2 p = local;
  // Each level scales, then rotates, then translates, from this transform up to the root. With
  // scale (2, 2), rotation 180 and position (5, 0), the point (1, 0) becomes (2, 0), then (-2, 0),
  // then (3, 0).
  for (const Transform* t = this; t; t = t->_parent)
    p = Vec2::Scale(p, t->_localScale).Rotated(t->_localRotation) + t->_localPosition.xy();
  return p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  // Undo the chain from the root down to this transform (depth is small: no allocation needed).
  Vec2 p = _parent ? _parent->InverseTransformPoint(world) : world;
  // The steps of TransformPoint in reverse order: remove the position, turn back, then divide by
  // the scale. An axis with zero scale has lost its coordinate, so it reads as 0 instead of
  // dividing by zero.
  p = (p - _localPosition.xy()).Rotated(-_localRotation);
  return {_localScale.x != 0 ? p.x / _localScale.x : 0, _localScale.y != 0 ? p.y / _localScale.y : 0};
}

Vec3 Transform::position() const {
  // Depth simply adds up along the chain; parent scale and rotation do not touch it.
  float z = _localPosition.z;
  for (const Transform* t = _parent; t; t = t->_parent) z += t->_localPosition.z;
  Vec2 xy = _parent ? _parent->TransformPoint(_localPosition.xy()) : _localPosition.xy();
  return {xy, z};
}

void Transform::SetPosition(Vec3 p) {
  if (!_parent) {
    SetLocalPosition(p);
    return;
  }
  float parentZ = _parent->position().z;
  SetLocalPosition(Vec3(_parent->InverseTransformPoint(p.xy()), p.z - parentZ));
}

void Transform::SetRotation(float degrees) {
  float parentRot = _parent ? _parent->rotation() : 0;
  SetLocalRotation(mathf::WrapAngle(degrees - parentRot));
}

// A transform counts as a child of itself, which SetParent relies on.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == other) return true;
  return false;
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return _children[static_cast<size_t>(i)];
}

int Transform::siblingIndex() const {
  if (!_parent) {
    Scene* s = _owner.scene();
    if (!s) return 0;
    // Counts among living roots only.
    auto roots = s->rootGameObjects();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i] == &_owner) return static_cast<int>(i);
    return 0;
  }
  auto& c = _parent->_children;
  return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int i) {
  if (!_parent) return;  // root order is the scene's load order
  auto& c = _parent->_children;
  auto it = std::find(c.begin(), c.end(), this);
  if (it == c.end()) return;
  // Removed first, so the clamp and the index refer to the list without this transform. For A, B,
  // C, moving A to 2 leaves B, C and inserts at 2, giving B, C, A.
  c.erase(it);
  size_t at = static_cast<size_t>(std::clamp(i, 0, static_cast<int>(c.size())));
  c.insert(c.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
  // The size is one past the last valid index; the clamp in SetSiblingIndex brings it to the end.
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

// Follows a path such as "a/b" one direct child per level. The first child with a matching name is
// taken without backtracking, so a later sibling of the same name is never searched.
Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : cur->_children)
      if (c->_owner.name == part) {
        next = c;
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

void Transform::DetachFromParent() {
  if (!_parent) return;
  auto& c = _parent->_children;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
  _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // Also catches the transform itself. A cycle would make every walk up the _parent chain endless.
  if (parent && parent->IsChildOf(this)) {
    assert(!"Transform::SetParent: the new parent is the transform itself or one of its children");
    Debug::LogError("SetParent refused: " + _owner.name + " cannot be parented under its own descendant");
    return;
  }
  // World values must be read before the links change, since they are computed through the old
  // parents.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec2 worldScale = lossyScale();
  // Ownership follows the hierarchy: the object moves from its old owner to the new one.
  std::unique_ptr<GameObject> owned = _owner.ReleaseFromOwner();
  DetachFromParent();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  if (worldPositionStays) {
    // Needs the new _parent in place, because both setters convert through it. Without
    // worldPositionStays the local values are kept and the object may jump.
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec2 ps = parent ? parent->lossyScale() : Vec2{1, 1};
    // Divides out the new parent's scale: world scale 6 under a parent of 2 gives local 3. On an
    // axis where the parent's scale is zero, the world value is stored as it is.
    _localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                   ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
  }
  Changed();
  _owner.AdoptIntoOwner(std::move(owned));
}

}  // namespace eng
