#pragma once
// The privacy overlay, for screens that show it: with consent stored it moves on at once to the
// manager settings' afterPrivacyScene; it shows the settings' message in `text`.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/overlays/Overlay.h"

class OverlayPrivacy : public Overlay {
  ENG_TYPE_NS(OverlayPrivacy, Overlay, "Tarnwick.Privacy")

  eng::Ref<UIButton> privacyButton;
  eng::Ref<eng::Text> text;

  void Fields(eng::FieldVisitor& v) {
    v("privacyButton", privacyButton);
    v("text", text);
  }

  void OnCreate() override;
};

// Accepts: closes its overlay, stores consent and moves on to the next scene 1 s later.
class PrivacyAcceptButton : public UIButton {
  ENG_TYPE_NS(PrivacyAcceptButton, UIButton, "Tarnwick.Privacy")

  static constexpr float REDIRECT_DELAY_SECONDS = 1.0f;
  void ClickAction() override;
};

// Opens the privacy policy's web address; refuses clicks while none is set.
class PrivacyOpenButton : public UIButton {
  ENG_TYPE_NS(PrivacyOpenButton, UIButton, "Tarnwick.Privacy")

  bool CanClick() override;
  void ClickAction() override;
};
