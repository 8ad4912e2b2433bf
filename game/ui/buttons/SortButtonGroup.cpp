/*
 * Listens to the listed buttons' public mode event and remembers which one raised it last.
 */
#include "game/ui/buttons/SortButtonGroup.h"

void SortButtonGroup::OnCreate() {
  for (auto& button : _sortButtons)
    if (UISortButton* b = button.Get()) b->OnSortModeChange.Add(this, &SortButtonGroup::SortButtonChange);
}

void SortButtonGroup::OnDestroy() {
  for (auto& button : _sortButtons)
    if (UISortButton* b = button.Get()) b->OnSortModeChange.Remove(this, &SortButtonGroup::SortButtonChange);
}

void SortButtonGroup::SortButtonChange(UISortButton* button, SortMode /*mode*/) {
  // The active button stepping through its own modes must not be reset.
  if (button == _activeButton.Get()) return;
  // Reset quietly, so whoever sorts does not also hear the old button's start mode.
  if (UISortButton* previous = _activeButton.Get()) previous->ResetButton(false);
  _activeButton.Reset(button);
}
