/*
 * Chooses between a button's own scene and a tutorial. A click takes the control scheme from
 * Scheme, finds an intro for it with FindIntro and hands that to LoadWithIntro, which may change
 * the scene name in the loader before loading. The scheme is looked up at click time, so one
 * changed while the button is shown counts. The helpers that take their data as arguments are
 * static, so buttons that don't derive from StartButtonIntros can call them.
 */
#include "game/ui/buttons/scene/ButtonStartGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/fighters/controls/ControlsCollection.h"
#include "game/fighters/player/GameSettings.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/framework/SceneLoader.h"
#include "game/ui/menu/IntroData.h"

void StartButtonIntros::IntroFields(eng::FieldVisitor& v) {
  v("_introes", _introes);
  v("_targetControls", _targetControls);
  v("_settings", _settings);
}

ControlType* StartButtonIntros::ActiveScheme(const GameSettings* settings) {
  // Null settings or an empty mainControls give a null scheme.
  return settings && settings->mainControls ? settings->mainControls->GetActiveControlType() : nullptr;
}

ControlType* StartButtonIntros::Scheme() const {
  return _targetControls ? _targetControls : ActiveScheme(_settings);
}

IntroData* StartButtonIntros::FindIntro(const std::vector<IntroData*>& introes, const ControlType* scheme) {
  // List order decides when several intros serve the scheme; empty entries are skipped.
  for (IntroData* intro : introes)
    if (intro && intro->UseFor(scheme)) return intro;
  return nullptr;
}

void StartButtonIntros::ValidateIntroes(const std::vector<IntroData*>& introes, const ControlType* targetControls,
                                        const GameSettings* settings, eng::ContentIssues& issues) {
  for (size_t i = 0; i < introes.size(); ++i) {
    const IntroData* intro = introes[i];
    // The issue path carries the index from 0, so an empty second entry is reported at
    // "_introes/1".
    if (!intro)
      issues.Report("_introes/" + std::to_string(i), "an empty entry: every entry names an intro");
    else if (!intro->_targetControls)
      issues.Report("_introes/" + std::to_string(i),
                    "the intro " + intro->GetName() +
                        " teaches no control scheme (its _targetControls is empty), so no player is ever sent "
                        "to it");
  }
  if (!introes.empty() && !targetControls && !settings)
    issues.Report("_settings",
                  "a button with intros needs _settings (or _targetControls) to know the player's control scheme");
}

void StartButtonIntros::LoadWithIntro(SceneLoader* loader, IntroData* intro) {
  if (!loader) {
    eng::Debug::LogError("A start button needs a SceneLoader on its object");
    return;
  }
  // With no intro, or one already seen, the loader keeps its own scene.
  if (intro && !intro->HasSeen()) {
    if (eng::SceneManager::HasScene(intro->scene.name)) {
      // Only the name is replaced; the rest of the loader's level info is kept.
      LevelInfo level = loader->GetLevelInfo();
      level.name = intro->scene.name;
      loader->SetLevelInfo(level);
    } else {
      eng::Debug::Log("Start button: the tutorial scene \"" + intro->scene.name + "\" of the intro " +
                      intro->id + " is not in this content; loading " + loader->GetLevelInfo().name);
    }
  }
  loader->Load();
}

bool ButtonStartGame::CanClick() {
  return UIButton::CanClick() && !GameBlockingLogic::IsGameBlocked();
}

void ButtonStartGame::ClickAction() {
  LoadWithIntro(gameObject().GetComponent<SceneLoader>(), GetIntro());
}
