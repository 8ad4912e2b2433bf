#pragma once
// A worked example of LayerSortingOrder for content authors: each frame it sets `_target`'s order to
// the whole seconds since the scene was loaded (rounded, halves to even), on the target's own layer
// and with its children, so the order counts up once a second and the children follow.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/effects/LayerSortingOrder.h"

class LayerSortingOrderReadme : public eng::Component {
  ENG_TYPE(LayerSortingOrderReadme, eng::Component)

  eng::Ref<LayerSortingOrder> _target;

  void Fields(eng::FieldVisitor& v) { v("_target", _target); }

  void OnUpdate() override;
};
