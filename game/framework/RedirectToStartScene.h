#pragma once
// The start-up redirect: when it starts it loads, as the only scene and without the covering
// transition, the scene that StartScene remembers, else `defaultScene`. A remembered name that is
// no longer a start-up scene, or that no scene has any more (content changed between versions), is
// not trusted: the redirect logs it and takes `defaultScene`, so the game always leaves start-up.
#include <string>

#include "engine/core/Component.h"
#include "game/framework/LevelInfo.h"

class RedirectToStartScene : public eng::Component {
  ENG_TYPE(RedirectToStartScene, eng::Component)

  LevelInfo defaultScene;

  void Fields(eng::FieldVisitor& v) { v("defaultScene", defaultScene); }

  void OnStart() override;
  // The scene the redirect goes to (creating the StartScene manager on first use).
  std::string TargetScene() const;
};
