/*
 * Two tweens feed one text: one eases the amount, the other the multiplier, and both setters end
 * in UpdateAmountWithMultiplier, which redraws the text and decides on the sound. Activate resets
 * the values and starts the amount tween, whose completion runs OnCountComplete. The tween
 * callbacks capture this, so OnDestroy kills both tweens.
 */
#include "game/ui/sequence/SequenceItemStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
// floor(v) as an int32 without overflow (NaN reads as 0).
int32_t WholeOf(float v) {
  // NaN alone differs from itself; it has to leave here because clamp would let it through to an
  // undefined cast.
  if (!(v == v)) return 0;
  double f = std::floor(static_cast<double>(v));
  // Double holds both int32 limits exactly, while float would round the upper one up past the
  // range.
  f = std::clamp(f, static_cast<double>(std::numeric_limits<int32_t>::min()),
                 static_cast<double>(std::numeric_limits<int32_t>::max()));
  return static_cast<int32_t>(f);
}
}  // namespace

void SequenceItemStats::Activate() {
  SetAmount(0);
  SetMultiplier(1);
  _multiplier = 1;
  // Comes after the reset, because the tween's duration is measured from the current eased amount.
  ChangeAmount(stat ? stat->Amount() : 0.0f, [this] { OnCountComplete(); });
}

void SequenceItemStats::SetAmount(float value) {
  _amountEased = value;
  UpdateAmountWithMultiplier();
}

void SequenceItemStats::SetMultiplier(float value) {
  _multiplierEased = value;
  UpdateAmountWithMultiplier();
}

float SequenceItemStats::GetCountTime(float distance) {
  return std::min(distance * 0.1f, 1.0f);
}

void SequenceItemStats::ChangeAmount(float newAmount, std::function<void()> callback) {
  // Two live tweens would both write the eased amount, so the old one ends first; its callback is
  // replaced too.
  _tweenAmount.Kill();
  _tweenAmount = eng::Tweens::To([this] { return _amountEased; }, [this](float v) { SetAmount(v); },
                                 newAmount, GetCountTime(std::fabs(_amountEased - newAmount)))
                     .SetEase(eng::Ease::OutCubic)
                     .SetTarget(this)
                     .OnComplete([cb = std::move(callback)] {
                       if (cb) cb();
                     });
}

void SequenceItemStats::AddToMultiplier(float value, std::function<void()> callback) {
  // Scales the target, not the value shown, so calls made during a tween compound: 2 and then 3
  // aim at 6 from a start of 1.
  _multiplier *= value;
  ChangeMultiplier(_multiplier, std::move(callback));
}

void SequenceItemStats::ChangeMultiplier(float newMultiplier, std::function<void()> callback) {
  _tweenMultiplier.Kill();
  _tweenMultiplier =
      eng::Tweens::To([this] { return _multiplierEased; }, [this](float v) { SetMultiplier(v); },
                      newMultiplier, GetCountTime(std::fabs(_multiplierEased - newMultiplier) * 100.0f))
          .SetEase(eng::Ease::OutCubic)
          .SetDelay(0.5f)
          .SetTarget(this)
          .OnComplete([cb = std::move(callback)] {
            if (cb) cb();
          });
}

void SequenceItemStats::UpdateAmountWithMultiplier() {
  int32_t whole = WholeOf(_amountEased * _multiplierEased);
  // Compares whole parts, so going from 3.2 to 3.9 is silent and reaching 4 plays once.
  if (_countSound && whole != _lastUpdateAmount) _countSound->Play();
  _lastUpdateAmount = whole;
  if (_counterText && stat)
    _counterText->SetText(_amountPrefix +
                          stat->GetAmountWellFormattedWithMultiplier(_amountEased, _multiplierEased));
}

void SequenceItemStats::OnCountComplete() {
  if (_counterText) eng::Tweens::PunchScale(*_counterText, eng::Vec2(0.2f, 0.2f), 0.5f, 8, 1);
  NextSequenceDelay();
}

void SequenceItemStats::OnDestroy() {
  _tweenAmount.Kill();
  _tweenMultiplier.Kill();
}
