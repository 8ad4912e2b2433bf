#include "game/ui/buttons/scene/ButtonRestartLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/GameBlockingLogic.h"

bool ButtonRestartLevel::CanClick() { return UIButton::CanClick() && !GameBlockingLogic::IsGameBlocked(); }

void ButtonRestartLevel::ClickAction() {
  if (eng::GameObject* arrow = retryArrow.Get()) {
    eng::Tweens::KillTarget(*arrow, true);
    eng::Transform* t = &arrow->transform();
    // A turn by an amount, not to an angle: a rotate-to would take the shortest way, which is none.
    const float from = t->localRotation();
    eng::Tweens::To([t] { return t->localRotation(); }, [t](float a) { t->SetLocalRotation(a); }, from - 360, 1)
        .SetEase(eng::Ease::OutQuint)
        .SetTarget(arrow);
  }
  if (SceneLoader* loader = _loader.Get())
    loader->Load();
  else
    eng::Debug::LogError("ButtonRestartLevel on " + gameObject().name + ": its _loader is not set");
}
