#pragma once
// One candidate of an item set: a template to spawn (may be empty: the index stays empty). The
// weighted kind adds its probability in [0, 1].
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

struct PlaceholderItem {
  eng::GameObject* prefab = nullptr;
  void Fields(eng::FieldVisitor& v) { v("prefab", prefab); }
};

struct WeightedPlaceholderItem : PlaceholderItem {
  float weight = 0;
  void Fields(eng::FieldVisitor& v) {
    PlaceholderItem::Fields(v);
    v("weight", weight);
  }
};
