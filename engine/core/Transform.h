#pragma once
// The 2D transform every scene object has: local position (with z for depth), rotation in degrees,
// scale, a parent and ordered children. World values are derived from the parent chain on read.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return _owner; }

  // Local values, relative to the parent.
  Vec3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 p);
  void SetLocalPosition(Vec2 p) { SetLocalPosition(Vec3(p, _localPosition.z)); }
  float localRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees);
  Vec2 localScale() const { return _localScale; }
  void SetLocalScale(Vec2 s);

  // World values.
  Vec3 position() const;
  Vec2 position2() const { return position().xy(); }
  void SetPosition(Vec3 p);
  void SetPosition(Vec2 p) { SetPosition(Vec3(p, position().z)); }
  float rotation() const;  // degrees
  void SetRotation(float degrees);
  Vec2 lossyScale() const;
  void Translate(Vec2 d) { SetPosition(position2() + d); }

  // Points and directions between local and world space.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const { return local.Rotated(rotation()); }
  Vec2 right() const { return TransformDirection({1, 0}); }
  Vec2 up() const { return TransformDirection({0, 1}); }

  Transform* parent() const { return _parent; }
  // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
  // A parent that is this transform or one of its descendants is refused (asserts in debug).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int i) const;
  int siblingIndex() const;
  void SetSiblingIndex(int i);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* root();
  Transform* Find(const std::string& childName) const;  // direct child by name; "a/b" walks down
  bool IsChildOf(const Transform* other) const;         // true for itself too

  // Bumped on every change of this transform or an ancestor; renderers and physics use it to skip
  // unchanged objects.
  unsigned version() const;
  // A watched transform's every change also bumps one program-wide count, so a cache built from
  // the world positions of many objects checks one number instead of each object's version(): it
  // watches the objects' transforms and their ancestors, and rebuilds when the count moved. A
  // transform stays watched for its life (an extra mark costs only extra rebuilds).
  void Watch() { _watched = true; }
  static uint64_t watchedChanges() { return s_watchedChanges; }

 private:
  friend class GameObject;
  friend class Engine;
  void Changed();
  void DetachFromParent();

  GameObject& _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vec3 _localPosition{};
  float _localRotation = 0;
  Vec2 _localScale{1, 1};
  unsigned _version = 0;
  bool _watched = false;
  static inline uint64_t s_watchedChanges = 0;
};

}  // namespace eng
