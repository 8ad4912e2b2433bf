/*
 * Replays XP gains as a chain of passes in one routine, which starts on enable and is stopped on
 * disable. Each pass of UpdateToXP reads the last shown value from the preferences, draws it,
 * animates towards the stored XP and saves its target, which the next pass reads back. The bar and
 * the label run on separate tweens of equal length, and the label's goes through SetXP, so
 * counting also drives the sound.
 */
#include "game/ui/hud/XPBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/progression/xp/XPSystem.h"
#include "game/ui/hud/GainIndicators.h"
#include "game/ui/overlays/resolver/OverlayResolver.h"

namespace {
constexpr float FILL_TIME = 0.75f;
}

void XPBar::Fields(eng::FieldVisitor& v) {
  v("_bar", _bar);
  v("_text", _text);
  v("_xpSystem", _xpSystem);
  v("_countSound", _countSound);
  v("characterTransform", characterTransform);
  v("gainAnimation", gainAnimation);
}

int XPBar::LastTimeShowedXP() {
  return eng::Prefs::GetInt(LAST_SHOWN_KEY, 0);
}

void XPBar::SetLastTimeShowedXP(int xp) {
  eng::Prefs::SetInt(LAST_SHOWN_KEY, xp);
}

void XPBar::OnCreate() {
  // Taken before the first fill changes the width; GetSizeFromProgress needs the full width as its
  // end point.
  if (_bar) _startWidth = _bar->sizeDelta().x;
}

void XPBar::OnEnable() {
  // Repeated enables do not restart a running animation.
  if (_wasEnabled) return;
  _wasEnabled = true;
  StopAll();
  _routine = StartRoutine(UpdateToXP(1));
  _hasRoutine = true;
}

void XPBar::OnDisable() {
  if (!_wasEnabled) return;
  _wasEnabled = false;
  StopAll();
}

void XPBar::SetXP(int value) {
  // Compared before `_xp` is overwritten. The label's tween may round to the same number twice,
  // and such a step stays silent.
  if (_countSound && value != _xp) _countSound->Play();
  _xp = value;
  if (_text) _text->SetText(std::to_string(_xp) + "/" + std::to_string(_neededXP) + " XP");
}

// A start width of 300 gives 100 at progress 0, 200 at 0.5 and 300 at 1.
eng::Vec2 XPBar::GetSizeFromProgress(float p) const {
  const float height = _bar ? _bar->sizeDelta().y : 0;
  return {(_startWidth - _minSize) * p + _minSize, height};
}

// Stops the routine and both tweens, as the tweens run on their own and would keep writing the bar
// and label.
void XPBar::StopAll() {
  if (_hasRoutine) StopRoutine(_routine);
  _hasRoutine = false;
  _tween.Kill();
  _tweenText.Kill();
}

void XPBar::OnItemDone() {
  if (_countSound) _countSound->Play();
  if (!gainAnimation) return;
  gainAnimation->Stop();
  const int clip = static_cast<int>(std::floor(2 * eng::Random::value())) + 1;
  // A random value of 0.3 picks clip 1 and 0.7 picks clip 2; the min covers a value of exactly 1,
  // which would give 3.
  gainAnimation->Play(std::string(GAIN_CLIP) + std::to_string(std::min(clip, 2)));
}

void XPBar::Resolve() {
  // The scene's resolver offers what the shown XP makes due (a level-up reward).
  if (OverlayResolver* resolver = OverlayResolver::script()) resolver->Resolve();
  CaughtUp.Invoke();
}

eng::Routine XPBar::UpdateToXP(float startDelay) {
  while (true) {
    if (!_xpSystem) co_return;
    const int old = LastTimeShowedXP();
    const int now = _xpSystem->GetXP();
    const XPSystem::XPItem* level = _xpSystem->GetItemFromValue(old);
    const XPSystem::XPItem* next = _xpSystem->GetItemAt(_xpSystem->GetIndexOfItem(level) + 1);
    // With no next level there is no threshold to fill towards: the bar is full and the label uses
    // the level's own threshold, or 0 without a level.
    if (!level || !next) {
      _neededXP = level ? level->neededXP : 0;
      if (_bar) _bar->SetSizeDelta(GetSizeFromProgress(1));
      SetXP(old);
      Resolve();
      co_return;
    }
    // Set before SetXP, which prints it in the label.
    _neededXP = next->neededXP;
    if (_bar) _bar->SetSizeDelta(GetSizeFromProgress(XPSystem::GetProgress(*level, *next, static_cast<float>(old))));
    SetXP(old);
    if (old == now) {
      Resolve();
      co_return;
    }
    co_await eng::WaitSeconds(1);
    // A pass stops at the next threshold. From 120 with 400 stored and the threshold at 250, it
    // fills to 250 and the following pass goes on from there.
    const int target = std::min(now, next->neededXP);
    const eng::Vec2 size = GetSizeFromProgress(XPSystem::GetProgress(*level, *next, static_cast<float>(target)));
    if (eng::RectTransform* bar = _bar.Get())
      _tween = eng::Tweens::To([bar] { return bar->sizeDelta(); }, [bar](eng::Vec2 s) { bar->SetSizeDelta(s); },
                               size, FILL_TIME)
                   .SetEase(eng::Ease::InOutSine)
                   .SetDelay(startDelay)
                   .SetTarget(&bar->gameObject());
    _tweenText = eng::Tweens::To([this] { return static_cast<float>(_xp); },
                                 [this](float value) { SetXP(static_cast<int>(std::lround(value))); },
                                 static_cast<float>(target), FILL_TIME)
                     .SetEase(eng::Ease::InOutSine)
                     .SetDelay(startDelay)
                     .SetTarget(&gameObject());
    if (eng::GameObject* from = characterTransform.Get()) {
      const long long gained = static_cast<long long>(target) - old;
      // Whole tens only: 130 XP gives 13 icons, 9 gives none and 800 is capped at 50.
      const int icons = static_cast<int>(std::min<long long>(MAX_ICONS, gained / 10));
      if (icons > 0)
        if (GainIndicators* indicators = GainIndicators::script())
          indicators->Add(from->transform().position2(), transform().position2(), icons,
                          [self = eng::Ref<XPBar>(this)] {
                            // Icons may land after the bar is gone, so the callback checks its
                            // reference first.
                            if (self) self->OnItemDone();
                          });
    }
    // Saved while the tweens still run: disabling the bar from here on does not replay this pass,
    // whereas disabling it during the wait above does.
    SetLastTimeShowedXP(target);
    // Outlasts the longest fill, 1 s delay plus 0.75 s, so the next pass does not start over
    // running tweens.
    co_await eng::WaitSeconds(2);
    startDelay = 0;
  }
}
