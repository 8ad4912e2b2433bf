#pragma once
// Spawns one of its member placeholders, chosen uniformly (engine random source), when created.
// Members set `_usePlaceholderGroup` so they do not spawn by themselves. `sets` lists the members;
// when left empty in content, the placeholders on the group's object and the active objects below
// it are taken.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Placeholder;

class PlaceholderGroup : public eng::Component {
  ENG_TYPE_NS(PlaceholderGroup, eng::Component, "Tarnwick.Placeholder")

  std::vector<eng::Ref<Placeholder>> sets;
  bool spawnOnAwake = true;
  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  // One live member at random; nullptr (logged) for a group without members.
  virtual Placeholder* PickSet();
};
