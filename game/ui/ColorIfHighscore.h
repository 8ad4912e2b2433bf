#pragma once
// Tints `_image` in `_color` each time its UI states show while the run set a new highscore. The
// colour is never put back.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/framework/StateControllerConnection.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"

class ColorIfHighscore : public StateControllerConnection {
  ENG_TYPE(ColorIfHighscore, StateControllerConnection)

  eng::Ref<RulesSinglePlayerWithHighscore> _rules;
  eng::Ref<eng::Image> _image;
  eng::Color _color = eng::Color::White();

  void Fields(eng::FieldVisitor& v) {
    v("_rules", _rules);
    v("_image", _image);
    v("_color", _color);
  }

  void Show() override;
};
