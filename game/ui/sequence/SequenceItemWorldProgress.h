#pragma once
// A step that fills the world-progress line from 0 to the live progress (a ratio 0..1), marking the
// dots passed on the way and carrying the tomb stone to the last passed dot; the tomb stone then
// bounces in and the step moves on after `delay`. Filling takes min(distance, 2) seconds, OutCubic.
#include <functional>
#include <vector>

class VenueProgressData;

#include "engine/audio/SoundSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/ui/hud/ProgressStepGfx.h"
#include "game/ui/sequence/SequenceItem.h"

class SequenceItemWorldProgress : public SequenceItem {
  ENG_TYPE(SequenceItemWorldProgress, SequenceItem)

  // The last tween distance.
  float distance = 0;

  void Fields(eng::FieldVisitor& v) {
    v("_progressFillLine", _progressFillLine);
    v("_tombStone", _tombStone);
    v("_dotsArr", _dotsArr);
    v("_progressData", _progressData);
    v("_countSound", _countSound);
    v("_tombStoneSound", _tombStoneSound);
  }

  // Empties the line, then fills it to the live progress; SetTombStone at the end.
  void Activate() override;
  void UpdateProgress(float newProgress, std::function<void()> callback);
  // Marks dots 0 .. floor(amount x dots) - 1 passed (never more than there are), moves the tomb stone
  // onto the last of them, fills the line; plays the count sound when the passed count changed.
  void UpdateAmount();
  // Scales the tomb stone to 1 over 0.5 s (OutBounce), then OnProgressComplete.
  void SetTombStone();
  // NextSequenceDelay().
  void OnProgressComplete();
  static float GetCountTime(float distance);

  float Amount() const { return _amountEased; }
  void SetAmount(float value);
  int32_t PassedCount() const { return _index; }

  void OnDestroy() override;

  // Authored parts of the step's layout.
  eng::Ref<eng::Image> _progressFillLine;
  eng::Ref<eng::Image> _tombStone;
  std::vector<eng::Ref<ProgressStepGfx>> _dotsArr;
  // The venue's progress record, whose live progress is shown (read on Activate); without one the
  // progress is 0.
  VenueProgressData* _progressData = nullptr;
  eng::Ref<eng::SoundSource> _countSound;
  eng::Ref<eng::SoundSource> _tombStoneSound;

 private:
  float _amountEased = 0;
  eng::Tween _tweenAmount;
  int32_t _index = 0;
  int32_t _oldIndex = 0;
};
