#pragma once
// A tabbed menu: each state is a whole page (ButtonSwitchStateMenu) laid side by side on the strip
// `_content`, and each page's header tab (ButtonSwitchHeader) selects it. Choosing a page lights its
// header at once, slides the highlight under its tab and the strip to it over 0.4 s (OutExpo); the
// page that was shown keeps its content until the slide ends (AnimationDone).
//
// The page to open on next time is shared by every menu switch (`StartIndex`, 0 = none) and lasts
// for the whole run, across scene changes: the next menu switch to be enabled opens on it and
// clears it.
#include "engine/core/GameObject.h"
#include "game/ui/buttons/settings/ButtonSwitch.h"

class ButtonSwitchMenu : public ButtonSwitch {
  ENG_TYPE(ButtonSwitchMenu, ButtonSwitch)

  static constexpr float SLIDE_TIME = 0.4f;

  eng::Ref<eng::GameObject> _content;  // the strip of pages
  int _currentState = 0;

  void Fields(eng::FieldVisitor& v) {
    v("_content", _content);
    v("_currentState", _currentState);
  }

  // Shows the page `state` when it is not the one shown (an index outside the pages is refused).
  void ChangeState(int state);
  static void SetStartIndex(int newStartIndex);
  static int StartIndex();
  int GetCurrentState() const { return _currentState; }
  // The end of the slide: every page but the shown one hides its content.
  void AnimationDone();

  // The next page, wrapping to the first past the last.
  void ClickAction() override;
  void OnEnable() override;
  // Lights the page at _currentState and its header, dims the previous header, moves the highlight
  // and slides the strip; OnStateChanged(_currentState).
  void SetState() override;

 private:
  void MoveContent();
  ButtonSwitchState* Page(int index) const;
};
