#pragma once
// Tints `_image` in `_color` each time its UI states show while the run set a new highscore. The
// colour is never put back. The image may be any UI graphic: the score screen tints the score's
// text itself. With no rules set it reads the scene's rules.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/framework/StateControllerConnection.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"

class ColorIfHighscore : public StateControllerConnection {
  ENG_TYPE(ColorIfHighscore, StateControllerConnection)

  eng::Ref<RulesSinglePlayerWithHighscore> _rules;
  eng::Ref<eng::Graphic> _image;
  eng::Color _color = eng::Color::White();

  void Fields(eng::FieldVisitor& v) {
    v("_rules", _rules);
    v("_image", _image);
    v("_color", _color);
  }

  void Show() override;
};
