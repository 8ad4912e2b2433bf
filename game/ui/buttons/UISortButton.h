#pragma once
// A column sort button: each click goes on to the next mode, ASCENDING -> DESCENDING -> NONE ->
// ASCENDING, raises OnSortModeChange(this, mode) for whoever sorts, then OnInternalSortModeChange,
// on which the button shows its mode (SetAscending / SetDescending / SetNone of the concrete
// button). ResetButton returns it to its start mode.
#include "engine/core/Event.h"
#include "game/ui/buttons/UIButton.h"

enum class SortMode { ASCENDING = 0, DESCENDING = 1, NONE = 2 };
ENG_ENUM(SortMode, {"ASCENDING", 0}, {"DESCENDING", 1}, {"NONE", 2})

class UISortButton : public UIButton {
  ENG_TYPE(UISortButton, UIButton)

  eng::Event<> OnInternalSortModeChange;
  eng::Event<UISortButton*, SortMode> OnSortModeChange;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnDestroy() override;
  void ClickAction() override { GoToNextStep(); }

  void GoToNextStep();
  // Back to the start mode; the public event only with `fireEvents`, the button's own look always.
  void ResetButton(bool fireEvents);
  // Shows the current mode.
  void SortModeChange();
  SortMode sortMode() const { return _sortMode; }

  virtual void SetNone() = 0;
  virtual void SetAscending() = 0;
  virtual void SetDescending() = 0;

 protected:
  SortMode _startSortMode = SortMode::NONE;
  SortMode _sortMode = SortMode::NONE;
};
