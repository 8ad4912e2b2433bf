#pragma once
// The single-player rules' ad-caching hook: it listens to the rules' game over and asks for no ad
// (videos are loaded by the ad manager itself).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameRules;

class AdCacherSingleplayer : public eng::Component {
  ENG_TYPE(AdCacherSingleplayer, eng::Component)

  eng::Ref<GameRules> _rules;
  void Fields(eng::FieldVisitor& v) { v("_rules", _rules); }

  void OnStart() override;
  void OnDestroy() override;
  void OnGameOver() {}

 private:
  eng::Ref<GameRules> _subscribed;
};
