#pragma once
// Opens its link (a SocialLinks asset) through the platform's URL opener, which refuses anything
// but http, https and mailto addresses.
#include "game/online/social/SocialLinks.h"
#include "game/ui/buttons/UIButton.h"



class ButtonOpenLink : public UIButton {
  ENG_TYPE(ButtonOpenLink, UIButton)

  SocialLinks* _url = nullptr;

  void Fields(eng::FieldVisitor& v) { v("_url", _url); }

  void ClickAction() override;
  // Logs "Button link opened : " with the asset and opens its link; false without an asset or when
  // the opener refused it. The rewarded link button shares it.
  static bool OpenLink(const SocialLinks* url);
};
