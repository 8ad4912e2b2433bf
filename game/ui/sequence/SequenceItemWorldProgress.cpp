/*
 * Activate empties the display and starts one tween whose updates pass through SetAmount into
 * UpdateAmount, which derives dots, tomb stone position, line fill and sound from the eased
 * amount. When the tween completes, SetTombStone runs the landing, and OnProgressComplete hands
 * over to the sequence.
 */
#include "game/ui/sequence/SequenceItemWorldProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/progression/venue/VenueProgressData.h"

void SequenceItemWorldProgress::Activate() {
  if (_progressFillLine) _progressFillLine->SetFillAmount(0);
  SetAmount(0);
  UpdateProgress(_progressData ? _progressData->Progress() : 0.0f, [this] { SetTombStone(); });
}

void SequenceItemWorldProgress::SetAmount(float value) {
  _amountEased = value;
  UpdateAmount();
}

float SequenceItemWorldProgress::GetCountTime(float d) {
  // For a ratio the duration equals the change, so 0 to 0.6 takes 0.6 s; the cap matters only for
  // distances above 2.
  return std::min(d, 2.0f);
}

void SequenceItemWorldProgress::UpdateProgress(float newProgress, std::function<void()> callback) {
  _tweenAmount.Kill();
  // Measured before the new tween starts, while the eased amount is still the starting point.
  distance = std::fabs(_amountEased - newProgress);
  _tweenAmount = eng::Tweens::To([this] { return _amountEased; }, [this](float v) { SetAmount(v); },
                                 newProgress, GetCountTime(distance))
                     .SetEase(eng::Ease::OutCubic)
                     .SetTarget(this)
                     .OnComplete([cb = std::move(callback)] {
                       if (cb) cb();
                     });
}

void SequenceItemWorldProgress::UpdateAmount() {
  const size_t dots = _dotsArr.size();
  // Clamped in double: an out-of-range or NaN progress never passes more dots than there are.
  double passed = std::floor(static_cast<double>(_amountEased) * static_cast<double>(dots));
  // The negated test catches NaN as well as negative values. With 5 dots, an amount of 0.5 gives
  // 2.5, so 2 dots are passed.
  if (!(passed >= 0)) passed = 0;
  passed = std::min(passed, static_cast<double>(dots));
  _index = static_cast<int32_t>(passed);
  // Starts from the first dot on every update, so Passed is called repeatedly on the same dot. The
  // tomb stone ends on the last passed dot that exists; empty entries are skipped.
  for (size_t i = 0; i < static_cast<size_t>(_index); ++i) {
    ProgressStepGfx* dot = _dotsArr[i].Get();
    if (!dot) continue;
    dot->Passed();
    if (_tombStone) _tombStone->transform().SetPosition(dot->transform().position());
  }
  if (_progressFillLine) _progressFillLine->SetFillAmount(_amountEased);
  // Several dots passed within one update give a single sound, and a falling count sounds as well.
  if (_index != _oldIndex) {
    if (_countSound) _countSound->Play();
    _oldIndex = _index;
  }
}

void SequenceItemWorldProgress::SetTombStone() {
  // With no tomb stone there is no scale tween to report completion, so the step is finished
  // directly; otherwise the sequence would wait forever.
  if (!_tombStone) {
    OnProgressComplete();
    return;
  }
  if (_tombStoneSound) _tombStoneSound->Play();
  eng::Tweens::Scale(*_tombStone, 1.0f, 0.5f)
      .SetEase(eng::Ease::OutBounce)
      .SetTarget(this)
      .OnComplete([this] { OnProgressComplete(); });
}

void SequenceItemWorldProgress::OnProgressComplete() {
  NextSequenceDelay();
}

void SequenceItemWorldProgress::OnDestroy() {
  _tweenAmount.Kill();
}
