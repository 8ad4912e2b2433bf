#pragma once
// A spot in a segment template that decides, when the copy is created, what spawns there, how many
// and whether at all. Placeholders spawn in their creation hook, in the order the engine creates
// the copy's components, before the segment starts; a member of a PlaceholderGroup leaves spawning
// to its group. Templates outside every scene get no hooks, so only copies spawn.
#include "engine/core/Component.h"

class PlaceholderItemSet;

class Placeholder : public eng::Component {
  ENG_TYPE_NS(Placeholder, eng::Component, "Tarnwick.Placeholder")

  PlaceholderItemSet* itemSet = nullptr;
  bool _usePlaceholderGroup = false;
  bool drawIconGizmosAtAllPositions = false;
  bool spawnOnAwake = true;

  void Fields(eng::FieldVisitor& v);

  // Spawns when spawnOnAwake is set and no group spawns this placeholder.
  void OnCreate() override;
  virtual void Spawn() = 0;
  PlaceholderItemSet* GetItemSet() const { return itemSet; }
  bool UsingPlaceholderGroup() const { return _usePlaceholderGroup; }
};
