#pragma once
// The tutorial's skip button: records the skip (analytics "tutorial:<intro id>:skipped") and loads
// the scene of the SceneLoader on its object. The intro stays unseen, so the next start still leads
// to the tutorial.
#include "game/online/ITrack.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menu/IntroData.h"

class ButtonSkipTutorial : public UIButton, public ITrack {
  ENG_TYPE(ButtonSkipTutorial, UIButton)

  IntroData* _introData = nullptr;

  void Fields(eng::FieldVisitor& v) { v("_introData", _introData); }

  void ClickAction() override;
  std::vector<std::string> GetTrackingId() override { return {"tutorial:[TUTORIAL_NAME]:[SUCCESS]"}; }
};
