#pragma once
// Gives every fighter its own drawing order, in creation order for the whole run, so overlapping
// fighters never interleave.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SortingGroup;
}

class SetCreatureSortingOrder : public eng::Component {
  ENG_TYPE(SetCreatureSortingOrder, eng::Component)

  eng::Ref<eng::SortingGroup> _group;
  static inline int Index = 0;

  void Fields(eng::FieldVisitor& v) { v("_group", _group); }
  void OnCreate() override;
};
