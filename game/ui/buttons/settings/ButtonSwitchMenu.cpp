/*
 * Runs the page change: a click or a header tab calls ChangeState, which checks the index, records
 * it in _currentState and calls SetState to light the page, move the highlight and slide the
 * strip. _currentState picks the page here, not the index the base keeps. AnimationDone then hides
 * the other pages, at the end of the slide or at once when there is nothing to slide.
 */
#include "game/ui/buttons/settings/ButtonSwitchMenu.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/RunScoped.h"

namespace {
struct MenuStart {
  int startIndex = 0;
};
RunScoped<MenuStart> menuStart;
}  // namespace

void ButtonSwitchMenu::SetStartIndex(int newStartIndex) {
  menuStart->startIndex = newStartIndex;
}

int ButtonSwitchMenu::StartIndex() {
  return menuStart->startIndex;
}

ButtonSwitchState* ButtonSwitchMenu::Page(int index) const {
  return index >= 0 && index < static_cast<int>(_states.size()) ? _states[static_cast<size_t>(index)].Get()
                                                                 : nullptr;
}

void ButtonSwitchMenu::ChangeState(int state) {
  if (state == _currentState) return;
  if (!Page(state)) {
    eng::Debug::LogWarning("ButtonSwitchMenu on " + gameObject().name + ": there is no page " +
                           std::to_string(state));
    return;
  }
  _currentState = state;
  SetState();
}

void ButtonSwitchMenu::ClickAction() {
  const int pages = static_cast<int>(_states.size());
  if (pages > 0) ChangeState((_currentState + 1) % pages);
}

void ButtonSwitchMenu::OnEnable() {
  // The base hides all pages, and its SetState call lands in the override below, so _currentState
  // is shown before a requested start page is considered.
  ButtonSwitch::OnEnable();
  const int start = StartIndex();
  if (start == 0) return;
  if (start != _currentState && Page(start)) {
    _currentState = start;
    SetState();
  }
  // Cleared even when that page is missing or already shown, so the request can't reach a later
  // menu.
  SetStartIndex(0);
}

void ButtonSwitchMenu::SetState() {
  // Only the header is dimmed; the old content must stay visible while the strip slides.
  if (oldActive) oldActive->MakeHeaderInactive();
  ButtonSwitchState* active = Page(_currentState);
  // Set before the moves, because MoveHighlight and MoveContent read their target from oldActive.
  oldActive = active;
  if (active) {
    active->MakeContentActive();
    active->MakeHeaderActive();
  }
  MoveHighlight();
  MoveContent();
  OnStateChanged(_currentState);
}

void ButtonSwitchMenu::MoveContent() {
  eng::GameObject* strip = _content.Get();
  ButtonSwitchState* active = oldActive.Get();
  if (!strip || !active) {
    AnimationDone();
    return;
  }
  eng::Tweens::KillTarget(*strip, false);
  const eng::Vec3 at = strip->transform().localPosition();
  // A Ref instead of a plain pointer lets the callback test whether the menu still exists when the
  // slide ends.
  eng::Ref<ButtonSwitchMenu> self(this);
  // A page at local x 800 sends the strip to x -800, which cancels the page's offset.
  eng::Tweens::LocalMove(*strip, {-active->transform().localPosition().x, at.y}, SLIDE_TIME)
      .SetEase(eng::Ease::OutExpo)
      .OnComplete([self] {
        if (self) self->AnimationDone();
      });
}

void ButtonSwitchMenu::AnimationDone() {
  // Read when the slide ends, so the page chosen last is the one kept.
  ButtonSwitchState* active = oldActive.Get();
  for (auto& page : _states)
    if (page && page.Get() != active) page->MakeContentInactive();
}
