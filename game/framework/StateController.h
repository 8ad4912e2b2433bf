#pragma once
// The scene's list of active UI states. Entries are appended and removed either all flushable ones
// at once (Flush) or one by state (RemoveState); every change raises OnStateChange. One per scene.
#include <vector>

#include "engine/core/Event.h"
#include "game/framework/managers/StaticInstance.h"

class StateController : public StaticInstance<StateController> {
  ENG_TYPE(StateController, StaticInstance<StateController>)

  enum class UIState {
    END_GAME = 0,
    IN_GAME = 1,
    MAIN_MENU = 2,
    LEVEL_SELECTOR = 3,
    REPLAY = 4,
    BEFORE_IN_GAME = 5,
    LOGO = 6,
    SETTINGS = 7,
    PURCHASE = 8,
    BELTS = 9,
    PAUSE = 10,
    SCORE = 11,
    REVIVE = 12,
  };
  struct StateInfo {
    UIState state = UIState::END_GAME;
    bool flushAble = true;  // the entry is removed by a flush
    void Fields(eng::FieldVisitor& v);
  };

  // Raised after every change of the entries, synchronously inside the changing call.
  eng::Event<> OnStateChange;

  void Fields(eng::FieldVisitor& v) { v("_state", _state); }

  // Flushes first when flushOthers, then appends (state, flushable) and raises OnStateChange.
  // A state already active is added again.
  void ChangeState(UIState state, bool flushOthers, bool flushable);
  // Removes every flushable entry (oldest first) with its state; raises nothing by itself.
  void Flush();
  // Nothing when the state is not active; otherwise removes its oldest entry (flushable or not) and
  // one occurrence of the state, then raises OnStateChange.
  void RemoveState(UIState state);
  // Any state of the list active; false for an empty list.
  bool IsState(const std::vector<UIState>& states) const;

  // Pushes the scene's initial entry (keeping its own flushability), then registers as the scene's
  // instance.
  void OnCreate() override;

  void SetInitialState(StateInfo info) { _state = info; }
  const std::vector<StateInfo>& Entries() const { return _info; }
  const std::vector<UIState>& ActiveStates() const { return _activeStates; }

 private:
  std::vector<StateInfo> _info;
  std::vector<UIState> _activeStates;
  StateInfo _state;
};

ENG_ENUM(StateController::UIState, {"END_GAME", 0}, {"IN_GAME", 1}, {"MAIN_MENU", 2}, {"LEVEL_SELECTOR", 3},
         {"REPLAY", 4}, {"BEFORE_IN_GAME", 5}, {"LOGO", 6}, {"SETTINGS", 7}, {"PURCHASE", 8}, {"BELTS", 9},
         {"PAUSE", 10}, {"SCORE", 11}, {"REVIVE", 12})
