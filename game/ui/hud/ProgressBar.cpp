/*
 * Holds one fill value, which SetProgress sets directly and AnimateProgress moves by a tween; both
 * reach the images through UpdateProgress. Each kills the running tween first, since a leftover
 * one would keep overwriting the new value.
 */
#include "game/ui/hud/ProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void ProgressBar::SetProgress(float progress) {
  _tween.Kill();
  _fillAmount = std::clamp(progress, 0.0f, 1.0f);
  UpdateProgress();
}

void ProgressBar::AnimateProgress(float progress, float time, eng::Ease ease) {
  _tween.Kill();
  _tween = eng::Tweens::To([this] { return _fillAmount; },
                           [this](float v) {
                             _fillAmount = v;
                             UpdateProgress();
                           },
                           progress, time)
               .SetEase(ease)
               .SetTarget(this)
               .OnComplete([this] { UpdateProgress(); });
}

void ProgressBar::UpdateProgress() {
  // The two images complement each other: a fill of 0.3 gives the bar 0.3 and the background 0.7,
  // or the reverse with `flip`.
  float filled = flip ? 1 - _fillAmount : _fillAmount;
  if (_progressBar) _progressBar->SetFillAmount(filled);
  if (_background) _background->SetFillAmount(1 - filled);
}

void ProgressBar::SetFillColor(eng::Color color) {
  if (_progressBar) _progressBar->SetColor(color);
}

void ProgressBar::Show() {
  if (_progressBar) _progressBar->gameObject().SetActive(true);
  if (_background) _background->gameObject().SetActive(true);
}

void ProgressBar::Hide() {
  if (_progressBar) _progressBar->gameObject().SetActive(false);
  if (_background) _background->gameObject().SetActive(false);
}
