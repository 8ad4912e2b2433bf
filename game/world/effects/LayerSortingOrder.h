#pragma once
// Sets the sorting layer and order of the renderers on its object. SetSortingOrder with `children`
// moves every other LayerSortingOrder on its object or below it to the same layer, shifted by the
// same amount, so the subtree keeps its relative orders; onChange is raised once on each.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Renderer;
}

class LayerSortingOrder : public eng::Component {
  ENG_TYPE(LayerSortingOrder, eng::Component)

  int sortingOrder = 0;
  std::string sortingLayer = "Default";
  eng::Event<> onChange;

  void Fields(eng::FieldVisitor& v) {
    v("sortingOrder", sortingOrder);
    v("sortingLayer", sortingLayer);
  }

  // The stored values reach the renderers when the component is created (as the editor applies them).
  void OnCreate() override { ApplyToOwnRenderers(); }

  void SetSortingOrder(const std::string& layer, int order, bool children);

 private:
  void Apply(eng::Renderer* renderer) const;
  void ApplyToOwnRenderers() const;
};
