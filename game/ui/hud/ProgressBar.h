#pragma once
// A plain two-image bar: `_progressBar` shows the filled part, `_background` the rest (swapped with
// `flip`). SetProgress clamps to 0..1; AnimateProgress tweens the fill unclamped (the images clamp
// what they draw). The tween stops when the bar is destroyed.
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class ProgressBar : public eng::Component {
  ENG_TYPE(ProgressBar, eng::Component)

  eng::Ref<eng::Image> _progressBar;
  eng::Ref<eng::Image> _background;
  bool flip = false;

  void Fields(eng::FieldVisitor& v) {
    v("_progressBar", _progressBar);
    v("_background", _background);
    v("_fillAmount", _fillAmount);
    v("flip", flip);
  }

  // Stops the tween, fill = clamp(progress, 0, 1), redraws.
  void SetProgress(float progress);
  // Replaces the tween by one of the fill to `progress` over `time`, redrawing on every update and
  // at the end.
  void AnimateProgress(float progress, float time, eng::Ease ease);
  // Writes the fill (and its complement) to the two images.
  void UpdateProgress();
  void SetFillColor(eng::Color color);
  // Activate / deactivate both images' objects.
  void Show();
  void Hide();
  float FillAmount() const { return _fillAmount; }

  void OnDestroy() override { _tween.Kill(); }

 private:
  float _fillAmount = 0;
  eng::Tween _tween;
};
