#pragma once
// The score screen of a finished run: hidden at start, it appears (and plays its clips) when its UI
// state comes up, and hides again when the state goes.
#include "engine/anim/Animation.h"
#include "game/framework/StateControllerConnection.h"

class ScoreOverlay : public StateControllerConnection {
  ENG_TYPE(ScoreOverlay, StateControllerConnection)

  eng::Ref<eng::Animation> _animation;
  eng::Ref<eng::Animation> _flyAnimation;
  void Fields(eng::FieldVisitor& v) {
    v("_animation", _animation);
    v("_flyAnimation", _flyAnimation);
  }
  static void Methods(eng::MethodTable<ScoreOverlay>& m) { m.Add("ShowOverlay", &ScoreOverlay::ShowOverlay); }

  void OnStart() override;
  void Show() override;
  void Hide() override;
  void ShowOverlay();
};
