/*
 * Logs each permitted click and plays one scale punch on the add-on's own object.
 */
#include "game/ui/buttons/ButtonPunchScaleOnClick.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/publisher/LogTool.h"
#include "game/ui/buttons/ButtonBase.h"

void ButtonPunchScaleOnClick::ClickAllowed(ButtonBase* button) {
  LogTool::Log("function ClickAllowed scale button=" + (button ? button->gameObject().name : std::string()),
               __FILE__, "ClickAllowed");
  eng::GameObject& go = gameObject();
  // Without this, fast clicks would start a punch from a scale still changed by the previous one.
  eng::Tweens::KillTarget(go, true);
  eng::Tweens::PunchScale(go, eng::Vec2(scaleTo.x, scaleTo.y), time, vibrato, elasticity);
}
