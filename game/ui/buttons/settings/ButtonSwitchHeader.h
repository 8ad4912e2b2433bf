#pragma once
// The header tab of one page of a tabbed menu: a click shows page `id` of `_menu`. The tab of the
// page shown is disabled by its page, so it cannot be clicked again. The ranking page (id 2) starts
// the backend's anonymous sign-in first, when the backend manager is there.
#include "engine/core/Ref.h"
#include "game/ui/buttons/UIButton.h"

class ButtonSwitchMenu;

class ButtonSwitchHeader : public UIButton {
  ENG_TYPE(ButtonSwitchHeader, UIButton)

  static constexpr int RANKING_PAGE = 2;

  eng::Ref<ButtonSwitchMenu> _menu;
  int id = 0;

  void Fields(eng::FieldVisitor& v);
  void ClickAction() override;
};
