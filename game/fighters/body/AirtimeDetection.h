#pragma once
// Measures how long the player's fighter is off the ground: a collider entering the component's
// trigger means the fighter stands, one leaving it that it flies. While it flies the air time grows
// with the pause-aware physics steps, and the longest air time statistic (when set) is raised to it;
// on the ground the air time is 0. Nothing is measured once the player has died.
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"

class Player;
class Stat;

class AirtimeDetection : public Pauseable {
  ENG_TYPE(AirtimeDetection, Pauseable)

  eng::Ref<Player> character;
  Stat* _longestAirTime = nullptr;  // may be empty

  void Fields(eng::FieldVisitor& v);

  void OnTriggerEnter(eng::Collider2D& other) override;
  void OnTriggerExit(eng::Collider2D& other) override;
  void FixedUpdateWithPause() override;

  bool IsFlying() const { return _isFlying; }
  float AirTime() const { return _airTime; }

 private:
  bool _isFlying = false;
  float _airTime = 0;
};
