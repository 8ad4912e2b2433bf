#pragma once
// The join-social screen's link button: the first tap disables it, opens the link and claims the
// screen's rewards; Claim (bound in content) claims them without opening the link.
#include "engine/core/Ref.h"
#include "game/online/social/SocialLinks.h"
#include "game/ui/buttons/UIButton.h"

class OverlayJoinSocial;


class ButtonOpenLinkRewarded : public UIButton {
  ENG_TYPE(ButtonOpenLinkRewarded, UIButton)

  SocialLinks* _url = nullptr;
  eng::Ref<OverlayJoinSocial> _overlayJoinSocial;

  void Fields(eng::FieldVisitor& v) {
    v("_url", _url);
    v("_overlayJoinSocial", _overlayJoinSocial);
  }
  static void Methods(eng::MethodTable<ButtonOpenLinkRewarded>& m) {
    m.Add("Claim", &ButtonOpenLinkRewarded::Claim);
  }

  void ClickAction() override;
  void Claim();
};
