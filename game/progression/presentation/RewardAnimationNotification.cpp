/*
 * Pops up a label by tweening its container's size and scale, and destroys it after hiding, so a
 * hidden label cannot be shown again. Show runs a routine that makes the label invisible, measures
 * the text a frame later and grows the container. Hide, called directly or by the timer, plays the
 * way out. The visible and transparent text colours are stored as a pair that EnableRenders
 * switches between.
 */
#include "game/progression/presentation/RewardAnimationNotification.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void RewardAnimationNotification::Fields(eng::FieldVisitor& v) {
  v("_container", _container);
  v("_backgroundImages", _backgroundImages);
  v("_text", _text);
  v("_showTime", _showTime);
  v("_autoHide", _autoHide);
  v("_autoShow", _autoShow);
}

void RewardAnimationNotification::Methods(eng::MethodTable<RewardAnimationNotification>& m) {
  m.Add("Show", &RewardAnimationNotification::Show);
  m.Add("Hide", &RewardAnimationNotification::Hide);
}

void RewardAnimationNotification::OnCreate() {
  if (_container) _container->SetSizeDelta({0, 0});
  if (_text) {
    // Read before a show can make the text transparent, so the designed colour is the one
    // restored.
    _textColor = _text->color();
    _textHideColor = _textColor;
    _textHideColor.a = 0;
  }
}

void RewardAnimationNotification::OnStart() {
  if (_autoShow) Show();
}

void RewardAnimationNotification::Show() {
  // A second call replaces a routine still waiting for its frame, so two never run together.
  StopRoutine(_showRoutine);
  _showRoutine = StartRoutine(ShowRoutine());
}

eng::Routine RewardAnimationNotification::ShowRoutine() {
  EnableRenders(false);
  co_await eng::NextFrame();
  if (_text) _text->Measure();
  const float width = _text ? _text->preferredWidth() : 0;
  // A text 200 wide gives 320 by 120; without a text the container is 120 by 120.
  _showSizeDelta = {width + 120, 120};
  _hideSizeDelta = {0, 0};
  EnableRenders(true);
  if (!_container) co_return;
  _container->SetSizeDelta({0, 0});
  // Running tweens would fight the new ones over the same size and scale. The scale is then reset,
  // since a punch or a way out cut short can leave it away from 1.
  eng::Tweens::KillTarget(*_container);
  eng::Tweens::KillTarget(_container->gameObject());
  _container->transform().SetLocalScale({1, 1});
  eng::RectTransform* rect = _container.Get();
  eng::Tweens::To([rect] { return rect->sizeDelta(); }, [rect](eng::Vec2 v) { rect->SetSizeDelta(v); },
                  _showSizeDelta, 0.5f)
      .SetEase(eng::Ease::InOutExpo)
      .SetTarget(rect);
  eng::Tweens::PunchScale(*_container, {0.2f, 0.2f}, 0.7f, 10, 1).SetEase(eng::Ease::InOutExpo);
  // The timer starts together with the 0.5 s growth, so 2 seconds leave about 1.5 at full size.
  if (_autoHide) Invoke("Hide", _showTime);
}

void RewardAnimationNotification::EnableRenders(bool enable) {
  if (_text) _text->SetColor(enable ? _textColor : _textHideColor);
  if (_backgroundImages) _backgroundImages->SetEnabled(enable);
}

void RewardAnimationNotification::Hide() {
  // Drops the pending timed call, so a manual hide is not followed by a second one.
  CancelInvoke("Hide");
  AnimateOut();
}

void RewardAnimationNotification::AnimateOut() {
  if (!_container) {
    eng::Destroy(&gameObject());
    return;
  }
  eng::RectTransform* rect = _container.Get();
  eng::Tweens::KillTarget(*rect);
  eng::Tweens::KillTarget(rect->gameObject());
  eng::Tweens::To([rect] { return rect->sizeDelta(); }, [rect](eng::Vec2 v) { rect->SetSizeDelta(v); },
                  _hideSizeDelta, 0.4f)
      .SetEase(eng::Ease::InBack)
      .SetTarget(rect);
  // The object may be gone before the tween ends, so the callback holds a reference it can test.
  eng::Ref<eng::GameObject> self(&gameObject());
  eng::Tweens::Scale(*rect, 0.0f, 0.3f)
      .SetDelay(0.4f)
      .SetEase(eng::Ease::InBack)
      .OnComplete([self] {
        if (self) eng::Destroy(self.Get());
      });
}

// Sizes the container at once, without a tween, and with a wider margin than a show: a text 200
// wide gives 380. The routine and size tween are stopped first, as they would overwrite this size.
void RewardAnimationNotification::UpdateToTextSize() {
  StopRoutine(_showRoutine);
  if (_text) _text->Measure();
  const float width = _text ? _text->preferredWidth() : 0;
  _showSizeDelta = {width + 180, 120};
  if (!_container) return;
  eng::Tweens::KillTarget(*_container);
  _container->SetSizeDelta(_showSizeDelta);
}

void RewardAnimationNotification::SetMessage(const std::string& message) {
  if (_text) _text->SetText(message);
}

void RewardAnimationNotification::SetColor(eng::Color color) {
  if (_backgroundImages) _backgroundImages->SetColor(color);
}

// Updates both stored colours, so the new one survives later calls of EnableRenders.
void RewardAnimationNotification::SetTextColor(eng::Color color) {
  _textColor = color;
  _textHideColor = color;
  _textHideColor.a = 0;
  if (_text) _text->SetColor(color);
}

// Changes only the colour on screen; the next EnableRenders(true) brings the stored one back.
void RewardAnimationNotification::SetMessageColor(eng::Color color) {
  if (_text) _text->SetColor(color);
}
