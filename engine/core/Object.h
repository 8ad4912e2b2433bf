#pragma once
// Base of everything the engine hands out by handle: scene objects, components and data assets.
// An Object's life is tracked by a small shared control block, so a handle (Ref<T>) can test whether
// the object still lives without ever touching freed memory.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class TypeInfo;
class FieldVisitor;

struct ObjectLife {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The run-time type of this object; every reflected class overrides it (see Reflection.h).
  virtual const TypeInfo& GetType() const;
  static const TypeInfo& StaticType();
  // Visits the authored fields (see Reflection.h); reflected classes override it through ENG_TYPE.
  virtual void VisitFields(FieldVisitor&) {}

  // Unique per run, increasing in creation order: "oldest first" sorts by it.
  uint64_t instanceId() const { return _instanceId; }
  bool isAlive() const { return _life->alive; }
  const std::shared_ptr<ObjectLife>& life() const { return _life; }

  // The display name: a scene object's name, a component's object's name, an asset's name.
  virtual const std::string& GetName() const;

 protected:
  // Called by the owner when the object is destroyed: handles test empty from here on, even while
  // the memory itself is kept until a safe point.
  void MarkDead() { _life->alive = false; }
  friend class Engine;

 private:
  std::shared_ptr<ObjectLife> _life;
  uint64_t _instanceId;
};

// True when o is non-null and alive: the engine's "counts as empty" test for raw pointers.
inline bool IsAlive(const Object* o) {
  return o != nullptr && o->isAlive();
}

}  // namespace eng
