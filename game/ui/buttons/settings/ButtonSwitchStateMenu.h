#pragma once
// One page of a tabbed menu (ButtonSwitchMenu). With `_disableWhenHidden` the page's own object is
// active only while its content is. Its header is the tab `_headerButton`: while the page is shown
// the tab is disabled (it cannot be clicked), its images take `_activeColor`, its animation plays
// and its scale is punched by 0.2 over 0.3 s; otherwise it is enabled, `_inactiveColor` and scale 1
// (over 0.1 s). The highlight goes under the tab.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/Graphic.h"
#include "game/ui/buttons/settings/ButtonSwitchHeader.h"
#include "game/ui/buttons/settings/ButtonSwitchState.h"

class ButtonSwitchStateMenu : public ButtonSwitchState {
  ENG_TYPE(ButtonSwitchStateMenu, ButtonSwitchState)

  eng::Color _inactiveColor = eng::Color{1, 1, 1, 0.5f};
  eng::Color _activeColor = eng::Color::White();
  // Images or vector images of the tab.
  std::vector<eng::Ref<eng::Graphic>> _imageTitle;
  eng::Ref<ButtonSwitchHeader> _headerButton;
  bool _disableWhenHidden = false;

  void Fields(eng::FieldVisitor& v);

  void MakeContentActive() override;
  void MakeContentInactive() override;
  void MakeHeaderActive() override;
  void MakeHeaderInactive() override;
  eng::Transform& GetHighlightPos() override;

 private:
  void ColorTitle(eng::Color color);
  // The header's animation player, looked up on the header button at first use.
  eng::Animation* HeaderAnim();
  eng::Ref<eng::Animation> _headerAnim;
  bool _headerAnimLooked = false;
};
