/*
 * Counts a number up in a text with a tween. StartCount eases a float towards CountTarget, and
 * each update is rounded and passed to SetAmount, which plays the sound and writes the text.
 * Derived steps replace the target, duration and prefix and reuse the rest.
 */
#include "game/progression/presentation/RewardAnimationCoins.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "game/progression/rewards/Reward.h"

void RewardAnimationCoins::Fields(eng::FieldVisitor& v) {
  v("_text", _text);
  v("_formatter", _formatter);
  v("_countSound", _countSound);
}

void RewardAnimationCoins::Methods(eng::MethodTable<RewardAnimationCoins>& m) {
  m.Add("StartCount", &RewardAnimationCoins::StartCount);
}

void RewardAnimationCoins::OnCreate() {
  if (_text) _text->SetText("");
}

void RewardAnimationCoins::OnDestroy() {
  // The tween's callbacks hold this object, so it must stop before the object goes.
  _tween.Kill();
  RewardAnimation::OnDestroy();
}

int RewardAnimationCoins::CountTarget() {
  return reward ? reward->GetAmount(multiplier) : 0;
}

void RewardAnimationCoins::StartCount() {
  _tween.Kill();
  // A restart goes on from the number last shown, not from 0.
  _eased = static_cast<float>(_amount);
  _tween = eng::Tweens::To([this] { return _eased; },
                           [this](float value) {
                             _eased = value;
                             SetAmount(static_cast<int>(std::lround(value)));
                           },
                           static_cast<float>(CountTarget()), CountSeconds())
               .SetEase(eng::Ease::OutSine)
               .SetTarget(this);
}

void RewardAnimationCoins::SetAmount(int value) {
  // Compared before _amount changes: 12.3 and 12.4 both round to 12, so the sound plays once for
  // them.
  if (_countSound && value != _amount) _countSound->Play();
  _amount = value;
  if (!_text) return;
  const std::string shown = _formatter ? _formatter->GetWellFormatted(static_cast<float>(value)) : std::to_string(value);
  _text->SetText(Prefix() + shown);
}
