#pragma once
// One fighter's score for the scene: a float that only grows (it is never reset within a scene) and
// an event raised after every change. The player adds one to itself when it is created.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ScoreItem : public eng::Component {
  ENG_TYPE(ScoreItem, eng::Component)

  // Raised after every AddToScore, also of 0, synchronously and in subscription order.
  eng::Event<> ScoreUpdate;
  float score = 0;

  // score += add, then ScoreUpdate.
  void AddToScore(float add);
  float GetScore() const { return score; }
};
