/*
 * A click or an enabling writes the index with SetStateIndex; SetState then reads it back through
 * State, swaps the lit state, moves the highlight and calls OnStateChanged. oldActive carries the
 * lit state between calls, so it can be dimmed without touching the others.
 */
#include "game/ui/buttons/settings/ButtonSwitch.h"

#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"

int ButtonSwitch::State() const {
  if (_saveId.empty()) return _activeIndex;
  const int stored = eng::Prefs::GetInt(SAVE_PREFIX + _saveId, 0);
  const int last = static_cast<int>(_states.size()) - 1;
  // With three states, a stored 3 or -1 reads as 0.
  return stored > last || stored < 0 ? 0 : stored;
}

void ButtonSwitch::SetStateIndex(int value) {
  if (_saveId.empty())
    _activeIndex = value;
  else
    eng::Prefs::SetInt(SAVE_PREFIX + _saveId, value);
}

void ButtonSwitch::ClickAction() {
  // With three states, 2 gives 3, which wraps to 0.
  int next = State() + 1;
  if (next >= static_cast<int>(_states.size())) next = 0;
  SetStateIndex(next);
  SetState();
}

void ButtonSwitch::MakeAllInactive() {
  for (auto& state : _states) {
    if (!state) continue;
    state->MakeContentInactive();
    state->MakeHeaderInactive();
  }
}

void ButtonSwitch::OnEnable() {
  // On the first enabling oldActive is empty, so SetState alone would not dim a state that was
  // already lit.
  MakeAllInactive();
  const int start = GetStartState();
  if (start != -1) SetStateIndex(start);
  // Replaces the start value just written. With a _saveId this also resets the stored preference
  // to 0 on each enabling.
  if (!_saveActiveIndex) SetStateIndex(0);
  SetState();
}

void ButtonSwitch::OnDisable() {
  MakeAllInactive();
}

void ButtonSwitch::SetState() {
  if (oldActive) {
    oldActive->MakeContentInactive();
    oldActive->MakeHeaderInactive();
  }
  const int index = State();
  ButtonSwitchState* active = index >= 0 && index < static_cast<int>(_states.size())
                                  ? _states[static_cast<size_t>(index)].Get()
                                  : nullptr;
  oldActive = active;
  if (active) {
    active->MakeContentActive();
    active->MakeHeaderActive();
  }
  MoveHighlight();
  OnStateChanged(index);
}

void ButtonSwitch::MoveHighlight() {
  // SetState has already put the new state in oldActive, so this is the target, not the state
  // being left.
  if (!_highlight || !oldActive) return;
  // Ends a slide still running, so two tweens don't pull the highlight at once.
  eng::Tweens::KillTarget(*_highlight, false);
  const eng::Vec3 local = _highlight->transform().localPosition();
  const float targetX = oldActive->GetHighlightPos().localPosition().x;
  eng::Tweens::LocalMove(*_highlight, {targetX, local.y}, HIGHLIGHT_TIME).SetEase(eng::Ease::OutExpo);
}
