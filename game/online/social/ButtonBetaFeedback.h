#pragma once
// Opens the game's store page, where players leave their feedback. The mail fields are kept for
// content; the click does not use them. GetText fills "[VERSION]" and "[SYSTEM]" in a text.
#include <string>

#include "game/ui/buttons/UIButton.h"

class ButtonBetaFeedback : public UIButton {
  ENG_TYPE(ButtonBetaFeedback, UIButton)

  std::string _to;
  std::string _subject;
  std::string _body;

  void Fields(eng::FieldVisitor& v) {
    v("_to", _to);
    v("_subject", _subject);
    v("_body", _body);
  }

  void ClickAction() override;
  // raw with "[VERSION]" replaced by the application's version and "[SYSTEM]" by the platform's name.
  static std::string GetText(std::string raw);
};
