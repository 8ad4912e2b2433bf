#pragma once
// Reacts to the run beating the all-time best: the beat queues HighscoreBeat on the execution queue
// (so it runs at the earliest in the frame of the beat).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RulesSinglePlayerWithHighscore;

class HighscoreBeatEffect : public eng::Component {
  ENG_TYPE(HighscoreBeatEffect, eng::Component)

  eng::Ref<RulesSinglePlayerWithHighscore> rules;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  virtual void HighscoreBeat() {}

 private:
  void OnHighscoreBeat();
};
