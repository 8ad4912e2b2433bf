#pragma once
// Base of the small effects that greet the start of a game: it follows `rules.StartGame` with the
// virtual OnStartGame from its creation (the rules start their game when they start, which may come
// before this component's own start in the same frame); destroying it stops that.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/modes/GameRules.h"

class StartEffect : public eng::Component {
  ENG_TYPE(StartEffect, eng::Component)

  eng::Ref<GameRules> rules;

  void Fields(eng::FieldVisitor& v) { v("rules", rules); }

  void OnCreate() override;
  void OnDestroy() override;
  virtual void OnStartGame() {}

 private:
  void StartGameHandler() { OnStartGame(); }
};
