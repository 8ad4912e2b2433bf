#pragma once
// The combo-multiplier label: written once when it starts ("2X" with the multiplier counter at 0:
// counter + 2, then "X"); on every score change of the followed player it plays
// "SpecialMeterScoreEffect" while the kill-combo meter is on. The followed player is `_player` when
// authored, else the player controller's current one.
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "game/economy/CountedObject.h"

class Player;
class PlayerController;
class SpecialMeter;

class TextScoreUpdaterMultiplier : public eng::Component {
  ENG_TYPE(TextScoreUpdaterMultiplier, eng::Component)

  eng::Ref<Player> _player;
  eng::Ref<PlayerController> _playerController;
  eng::Ref<SpecialMeter> _specialMeter;
  CountedObject* _multiplier = nullptr;
  eng::Ref<eng::Animation> _multiplierAnim;
  eng::Ref<eng::Text> _multiplierText;

  void Fields(eng::FieldVisitor& v) {
    v("_player", _player);
    v("_playerController", _playerController);
    v("_specialMeter", _specialMeter);
    v("_multiplier", _multiplier);
    v("_multiplierAnim", _multiplierAnim);
    v("_multiplierText", _multiplierText);
  }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  // Ignored for nullptr; otherwise moves the score subscription to `newPlayer`.
  void SetPlayer(Player* newPlayer);
  void UpdateToScore();

 private:
  void Subscribe(bool on);
};
