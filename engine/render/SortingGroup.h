#pragma once
// Makes everything drawn under its object sort as one unit: against other renderers and groups the
// whole subtree uses the group's sorting layer and order; inside the group its renderers keep their
// own layers and orders. A fighter carries one so that overlapping fighters never interleave. The
// nearest enabled group above a renderer (its own object included) decides; a disabled group
// leaves its renderers to sort on their own.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SortingLayers.h"

namespace eng {

class SortingGroup : public Component {
  ENG_TYPE(SortingGroup, Component)

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void Fields(FieldVisitor& v);

  void OnEnable() override;
  void OnDisable() override;
  ~SortingGroup() override;

  // The nearest enabled group on the object or its ancestors; null when none (cheap when no group
  // is enabled anywhere).
  static SortingGroup* Of(const GameObject& object);
  int LayerOrder(const SortingLayers& layers);

 private:
  bool _counted = false;
  LayerOrderCache _layerOrder;
};

}  // namespace eng
