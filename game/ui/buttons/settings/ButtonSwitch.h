#pragma once
// A button that steps through a row of states, one per click, wrapping to 0 past the last. The index
// lives in memory, or with `_saveId` in the preference "menu_states_" + _saveId (a stored index past
// the last state reads as 0).
//
// Each enabling shows the start state: GetStartState (a subclass's manager answers; -1 means no
// preference) is written to State, unless `_saveActiveIndex` is false, in which case 0 is; then
// SetState runs, which calls OnStateChanged. Settings switches therefore set `_saveActiveIndex`.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/buttons/settings/ButtonSwitchState.h"
#include "game/ui/buttons/UIButton.h"

class ButtonSwitch : public UIButton {
  ENG_TYPE(ButtonSwitch, UIButton)

  static constexpr const char* SAVE_PREFIX = "menu_states_";
  static constexpr float HIGHLIGHT_TIME = 0.4f;

  std::vector<eng::Ref<ButtonSwitchState>> _states;
  eng::Ref<eng::GameObject> _highlight;  // the marker object
  std::string _saveId;
  bool _saveActiveIndex = false;
  int _activeIndex = 0;
  eng::Ref<ButtonSwitchState> oldActive;

  void Fields(eng::FieldVisitor& v) {
    v("_states", _states);
    v("_highlight", _highlight);
    v("_saveId", _saveId);
    v("_saveActiveIndex", _saveActiveIndex);
    v("_activeIndex", _activeIndex);
  }

  int State() const;
  void SetStateIndex(int value);

  // State + 1, wrapping to 0 past the last state; then SetState.
  void ClickAction() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual int GetStartState() { return -1; }
  // Dims the previous state, lights the state at State, moves the highlight, OnStateChanged(State).
  virtual void SetState();
  // Slides the highlight's local x to the active state's over HIGHLIGHT_TIME (ease OutExpo).
  virtual void MoveHighlight();
  // Called by SetState with the new index; subclasses apply it to their manager.
  virtual void OnStateChanged(int /*stateIndex*/) {}

 private:
  void MakeAllInactive();
};
