/*
 * Takes a notification from its first hidden frame to its own destruction. Show starts a routine
 * that measures the text, tweens the container open and schedules Hide by name; Hide cancels that
 * timer and the routine and passes on to AnimateOut. Both phases tween the same container, so each
 * kills the tweens on it before starting its own. While _showing or _hiding is set, ChangeMessage
 * leaves the container's size alone.
 */
#include "game/ui/notifications/Notification.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/framework/Resources.h"
#include "game/framework/VectorSprite.h"
#include "game/ui/UIVectorImage.h"
// The plain variants register with this file.
#include "game/ui/notifications/NotificationStat.h"
#include "game/ui/notifications/NotificationStatCoins.h"

void Notification::OnCreate() {
  // Taken before EnableRenders can make the text transparent; otherwise the text would come back
  // in the default white.
  if (_text) SetTextColor(_text->color());
}

void Notification::OnStart() {
  if (autoShow) Show();
}

void Notification::Show() {
  // Must precede the flag below, because StopShowRoutine clears _showing; it also keeps two show
  // routines from running at once.
  StopShowRoutine();
  _showing = true;
  _showRoutine = StartRoutine(ShowRoutine());
}

eng::Routine Notification::ShowRoutine() {
  EnableRenders(false);
  co_await eng::NextFrame();
  // A text 300 wide gives (480, 120). The width is read here, after the wait, so a message set in
  // the meantime counts.
  _showSizeDelta = {TextWidth() + TEXT_PADDING, HEIGHT};
  _hideSizeDelta = {HEIGHT, HEIGHT};
  eng::RectTransform* container = _container.Get();
  if (container) container->SetSizeDelta(_hideSizeDelta);
  EnableRenders(true);
  if (container) {
    eng::Tweens::KillTarget(*container);
    // A punch or shrink killed midway leaves the scale where it was, so it is put back to 1 before
    // the new punch.
    container->transform().SetLocalScale({1, 1});
    eng::Ref<eng::RectTransform> c(container);
    eng::Tweens::To([c] { return c->sizeDelta(); }, [c](eng::Vec2 s) { c->SetSizeDelta(s); }, _showSizeDelta,
                    0.5f)
        .SetTarget(container)
        .SetEase(eng::Ease::InOutExpo);
    eng::Tweens::PunchScale(eng::TweenTarget(*container), {0.2f, 0.2f}, 0.7f, 10, 1)
        .SetEase(eng::Ease::InOutExpo);
  }
  // The wait starts together with the growth: with showTime 2, about 1.5 s remain at full size
  // after the 0.5 s tween.
  if (autoHide) Invoke("Hide", showTime);
  _showing = false;
}

void Notification::StopShowRoutine() {
  if (_showRoutine) StopRoutine(_showRoutine);
  _showRoutine = {};
  _showing = false;
}

void Notification::Hide() {
  // After a manual Hide, the timer still pending would start the shrink a second time.
  CancelInvoke("Hide");
  // A hide in the first frame must not be undone by the routine growing the container afterwards.
  StopShowRoutine();
  AnimateOut();
}

void Notification::AnimateOut() {
  _hiding = true;
  eng::RectTransform* container = _container.Get();
  if (!container) {
    eng::Destroy(&gameObject());
    return;
  }
  eng::Tweens::KillTarget(*container);
  eng::Ref<eng::RectTransform> c(container);
  eng::Tweens::To([c] { return c->sizeDelta(); }, [c](eng::Vec2 s) { c->SetSizeDelta(s); }, _hideSizeDelta,
                  0.4f)
      .SetTarget(container)
      .SetEase(eng::Ease::InBack);
  // The delay below equals the length of the size tween, so scaling starts after it and the object
  // goes after about 0.7 s. The Ref covers an object destroyed earlier by someone else.
  eng::Ref<eng::GameObject> self(&gameObject());
  eng::Tweens::Scale(eng::TweenTarget(*container), 0.0f, 0.3f)
      .SetEase(eng::Ease::InBack)
      .SetDelay(0.4f)
      .OnComplete([self] {
        if (self) eng::Destroy(self.Get());
      });
}

void Notification::SetMessage(const std::string& message) {
  if (_text) _text->SetText(message);
}

void Notification::ChangeMessage(const std::string& message) {
  SetMessage(message);
  eng::RectTransform* container = _container.Get();
  if (_showing || _hiding || !container) return;
  eng::Tweens::KillTarget(*container, true);
  _showSizeDelta = {TextWidth() + TEXT_PADDING, HEIGHT};
  container->SetSizeDelta(_showSizeDelta);
}

void Notification::SetIcon(const std::string& icon) {
  // A plain sprite name leaves picture null, which is what lets an Image take its native size
  // below.
  auto* picture = icon.empty() ? nullptr : dynamic_cast<VectorSprite*>(Resources::LoadAsset(icon));
  if (auto* vector = dynamic_cast<UIVectorImage*>(_image.Get())) {
    vector->picture = picture;
  } else if (auto* image = dynamic_cast<eng::Image*>(_image.Get())) {
    image->sprite = icon;
    // A picture of vector shapes has no pixel size: it keeps the icon's authored rectangle.
    if (!icon.empty() && !picture) image->SetNativeSize();
  }
}

void Notification::SetColor(eng::Color color) {
  for (auto& image : _backgroundImages)
    if (image) image->SetColor(color);
}

void Notification::SetTextColor(eng::Color color) {
  _textColor = color;
  _textHideColor = color.WithAlpha(0);
  if (_text) _text->SetColor(color);
}

void Notification::SetMessageColor(eng::Color color) {
  if (_text) _text->SetColor(color);
}

void Notification::SetIconColor(eng::Color color) {
  if (_image) _image->SetColor(color);
}

void Notification::UpdateToTextSize() {
  // Tweens and routine stop first, since either could overwrite the size set here. A pending timed
  // Hide still runs.
  if (_container) eng::Tweens::KillTarget(*_container);
  StopShowRoutine();
  _showSizeDelta = {TextWidth() + TEXT_PADDING, HEIGHT};
  if (_container) _container->SetSizeDelta(_showSizeDelta);
}

void Notification::EnableRenders(bool enable) {
  if (_image) _image->SetEnabled(enable);
  // Only _textColor is restored, so a colour given through SetMessageColor is lost when renders
  // are enabled again.
  if (_text) _text->SetColor(enable ? _textColor : _textHideColor);
  if (_iconBackground) _iconBackground->SetEnabled(enable);
  for (auto& image : _backgroundImages)
    if (image) image->SetEnabled(enable);
}

float Notification::TextWidth() const {
  // Without a text the container still opens, 180 wide from the padding alone.
  if (!_text) return 0;
  _text->Measure();  // the layout pass may not have run yet (headless, or the first frame)
  return _text->preferredWidth();
}
