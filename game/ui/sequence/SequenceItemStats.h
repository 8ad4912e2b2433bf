#pragma once
// A step that counts a statistic up from 0 in its text ("+" and the amount), punches the text and
// moves on after `delay`. Counting takes min(distance x 0.1, 1) seconds (25 counts for 1 s, 4 for
// 0.4 s), ease OutCubic; the text and the count sound follow every tween update.
#include <functional>
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/modes/Stat.h"
#include "game/ui/sequence/SequenceItem.h"

class SequenceItemStats : public SequenceItem {
  ENG_TYPE(SequenceItemStats, SequenceItem)

  Stat* stat = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("stat", stat);
    v("_counterText", _counterText);
    v("_countSound", _countSound);
    v("_amountPrefix", _amountPrefix);
  }

  // Shows 0 with multiplier 1, then counts to the statistic's amount; OnCountComplete at the end.
  void Activate() override;
  // Replaces the running amount tween by one to `newAmount`; `callback` (may be empty) on completion.
  void ChangeAmount(float newAmount, std::function<void()> callback);
  // Multiplies the target multiplier by `value` and tweens the shown one to it.
  void AddToMultiplier(float value, std::function<void()> callback);
  // Replaces the running multiplier tween by one to `newMultiplier` after 0.5 s, over
  // min(distance x 10, 1) seconds.
  void ChangeMultiplier(float newMultiplier, std::function<void()> callback);
  // Writes prefix + the statistic's formatted amount with multiplier; plays the count sound when the
  // whole shown value changed.
  void UpdateAmountWithMultiplier();
  static float GetCountTime(float distance);
  // Punches the text's scale, then NextSequenceDelay().
  virtual void OnCountComplete();

  float Amount() const { return _amountEased; }
  void SetAmount(float value);
  float Multiplier() const { return _multiplierEased; }
  void SetMultiplier(float value);

  void OnDestroy() override;

  // Authored parts of the step's layout.
  eng::Ref<eng::Text> _counterText;
  eng::Ref<eng::SoundSource> _countSound;
  std::string _amountPrefix = "+";

 private:
  eng::Tween _tweenAmount;
  eng::Tween _tweenMultiplier;
  float _amountEased = 0;
  float _multiplierEased = 1;
  float _multiplier = 1;
  int32_t _lastUpdateAmount = 0;
};
