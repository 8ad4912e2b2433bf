#pragma once
// Presents coins: StartCount (a key frame) counts the text up from +0 to the reward's amount for the
// step's multiplier in 0.2 s (OutSine), through the coin formatter when set, with the count sound on
// every change of the shown value.
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/tween/Tween.h"
#include "game/online/ScoreFormatter.h"
#include "game/progression/presentation/RewardAnimation.h"

class RewardAnimationCoins : public RewardAnimation {
  ENG_TYPE(RewardAnimationCoins, RewardAnimation)

  eng::Ref<eng::Text> _text;
  Tarnwick::HighscoreV2::ScoreFormatter* _formatter = nullptr;
  eng::Ref<eng::SoundSource> _countSound;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<RewardAnimationCoins>& m);

  void OnCreate() override;
  void OnDestroy() override;

  void StartCount();
  int Amount() const { return _amount; }

 protected:
  // What the count reaches and how long it takes; the text's prefix.
  virtual int CountTarget();
  virtual float CountSeconds() const { return 0.2f; }
  virtual std::string Prefix() const { return "+"; }
  void SetAmount(int value);

 private:
  eng::Tween _tween;
  int _amount = 0;
  float _eased = 0;
};
