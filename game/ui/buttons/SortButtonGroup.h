#pragma once
// Keeps one sort button of `_sortButtons` active at a time: when another button changes its mode,
// the one active before goes back to its start mode (without raising its public event).
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/buttons/UISortButton.h"

class SortButtonGroup : public eng::Component {
  ENG_TYPE(SortButtonGroup, eng::Component)

  std::vector<eng::Ref<UISortButton>> _sortButtons;

  void Fields(eng::FieldVisitor& v) { v("_sortButtons", _sortButtons); }

  void OnCreate() override;
  void OnDestroy() override;
  void SortButtonChange(UISortButton* button, SortMode mode);
  UISortButton* ActiveButton() const { return _activeButton.Get(); }

 private:
  eng::Ref<UISortButton> _activeButton;
};
