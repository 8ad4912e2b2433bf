/*
 * Searches the scene only while the shared slot holds no live object; a failed search leaves it
 * empty, so the next call searches again.
 */
#include "game/framework/NameReference.h"

namespace {
eng::Ref<eng::GameObject>& SharedSlot() {
  static eng::Ref<eng::GameObject> reference;
  return reference;
}
}  // namespace

eng::GameObject* NameReference::Reference() const {
  eng::Ref<eng::GameObject>& slot = SharedSlot();
  if (!slot) slot.Reset(eng::GameObject::Find(name));
  return slot.Get();
}
