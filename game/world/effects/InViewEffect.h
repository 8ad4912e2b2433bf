#pragma once
// The icon over an enemy that pops up when the enemy's target comes within reach: it turns in from
// 90 degrees and grows with an elastic ease over 0.75 s, and goes again 0.4 s later or when the
// target leaves the reach, turning to -90 degrees and shrinking with a back ease over 0.4 s. Each of
// the two stops the other's tweens first. The object stays active throughout.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AITemplate;

class InViewEffect : public eng::Component {
  ENG_TYPE(InViewEffect, eng::Component)

  static constexpr float SHOW_TIME = 0.75f;
  static constexpr float HIDE_DELAY = 0.4f;
  static constexpr float HIDE_TIME = 0.4f;

  bool _isVivisle = false;

  void Fields(eng::FieldVisitor& v) { v("_isVivisle", _isVivisle); }
  static void Methods(eng::MethodTable<InViewEffect>& m) {
    m.Add("Show", &InViewEffect::Show);
    m.Add("Hide", &InViewEffect::Hide);
  }

  void OnCreate() override;
  void OnDestroy() override;

  void Show();
  void Hide();

 private:
  eng::Ref<AITemplate> _aiTemplate;
};
