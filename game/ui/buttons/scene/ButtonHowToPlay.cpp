/*
 * A click rewrites the scene name in the object's SceneLoader to the tutorial of the matching
 * intro, then lets the base click load it and closes the enclosing overlay. The scheme and intro
 * lookups are the start buttons' static helpers, so an intro is matched by the same rule there and
 * here.
 */
#include "game/ui/buttons/scene/ButtonHowToPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/buttons/scene/ButtonStartGame.h"
#include "game/ui/menu/IntroData.h"
#include "game/ui/overlays/Overlay.h"

IntroData* ButtonHowToPlay::GetIntro() const {
  return StartButtonIntros::FindIntro(_introes, StartButtonIntros::ActiveScheme(_settings));
}

void ButtonHowToPlay::ValidateContent(eng::ContentIssues& issues) {
  // Null stands for the target scheme, which this button lacks, so a filled list needs _settings.
  StartButtonIntros::ValidateIntroes(_introes, nullptr, _settings, issues);
}

void ButtonHowToPlay::ClickAction() {
  SceneLoader* loader = Loader();
  if (!loader) return;
  if (IntroData* intro = GetIntro()) {
    // The whole level info is read and written back, so only the scene name changes.
    LevelInfo level = loader->GetLevelInfo();
    level.name = intro->scene.name;
    loader->SetLevelInfo(level);
  } else {
    eng::Debug::Log("ButtonHowToPlay on " + gameObject().name +
                    ": no intro for the active control scheme; loading " + loader->GetLevelInfo().name);
  }
  ButtonLoadScene::ClickAction();
  if (Overlay* overlay = gameObject().GetComponentInParent<Overlay>()) overlay->Close();
}
