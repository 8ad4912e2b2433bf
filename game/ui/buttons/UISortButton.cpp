/*
 * Holds the sort mode and announces its changes. A click or a reset first stores the new mode,
 * then raises the events, so handlers that ask the button already read the new value. The button
 * draws itself through its own internal event.
 */
#include "game/ui/buttons/UISortButton.h"

void UISortButton::Fields(eng::FieldVisitor& v) {
  v("_startSortMode", _startSortMode);
  v("_sortMode", _sortMode);
}

void UISortButton::OnCreate() {
  UIButton::OnCreate();
  OnInternalSortModeChange.Add(this, &UISortButton::SortModeChange);
}

void UISortButton::OnDestroy() {
  OnInternalSortModeChange.Remove(this, &UISortButton::SortModeChange);
  UIButton::OnDestroy();
}

void UISortButton::GoToNextStep() {
  switch (_sortMode) {
    case SortMode::ASCENDING: _sortMode = SortMode::DESCENDING; break;
    case SortMode::DESCENDING: _sortMode = SortMode::NONE; break;
    case SortMode::NONE: _sortMode = SortMode::ASCENDING; break;
  }
  OnSortModeChange(this, _sortMode);
  // Raised last: the look is taken from _sortMode at this moment, so it stays right even if a
  // public listener has just reset the button.
  OnInternalSortModeChange();
}

void UISortButton::ResetButton(bool fireEvents) {
  _sortMode = _startSortMode;
  if (fireEvents) OnSortModeChange(this, _sortMode);
  OnInternalSortModeChange();
}

void UISortButton::SortModeChange() {
  switch (_sortMode) {
    case SortMode::ASCENDING: SetAscending(); break;
    case SortMode::DESCENDING: SetDescending(); break;
    case SortMode::NONE: SetNone(); break;
  }
}
