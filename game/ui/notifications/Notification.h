#pragma once
// A pop-up notification: an icon and a text on coloured backgrounds inside a container that grows
// in, optionally hides itself after `showTime`, and shrinks out; its object is destroyed once it
// has shrunk. Made by NotificationManager::Show.
//
// Show routine: renders hidden for one frame (the text measures its width meanwhile), then the
// container grows from (120, 120) to (text width + 180, 120) over 0.5 s (InOutExpo) with a scale
// punch of 0.2 over 0.7 s; with autoHide, Hide follows `showTime` seconds later.
// Hide: the container shrinks to (120, 120) over 0.4 s (InBack), then to scale 0 over 0.3 s
// (InBack); then the object is destroyed. Hide again restarts the shrink.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class Notification : public eng::Component {
  ENG_TYPE(Notification, eng::Component)

  static constexpr float TEXT_PADDING = 180;
  static constexpr float HEIGHT = 120;

  eng::Ref<eng::RectTransform> _container;
  // Images or vector images (UIVectorImage).
  eng::Ref<eng::Graphic> _image;  // the icon
  std::vector<eng::Ref<eng::Graphic>> _backgroundImages;
  eng::Ref<eng::Graphic> _iconBackground;  // optional
  eng::Ref<eng::Text> _text;
  float showTime = 2;
  bool autoHide = true;
  bool autoShow = true;

  void Fields(eng::FieldVisitor& v) {
    v("_container", _container);
    v("_image", _image);
    v("_backgroundImages", _backgroundImages);
    v("_iconBackground", _iconBackground);
    v("_text", _text);
    v("showTime", showTime);
    v("autoHide", autoHide);
    v("autoShow", autoShow);
  }
  static void Methods(eng::MethodTable<Notification>& m) { m.Add("Hide", &Notification::Hide); }

  // Remembers the text's colour (and the same with alpha 0 for hidden renders).
  void OnCreate() override;
  // Shows when autoShow.
  void OnStart() override;

  virtual void Show();
  // Cancels a pending automatic Hide and the show routine, then AnimateOut.
  void Hide();
  virtual void SetMessage(const std::string& message);
  // A new text for a notification already out (its sender's language changed): the container takes
  // the new width at once once grown, without restarting the show or touching the pending hide;
  // while it grows or shrinks only the text changes.
  void ChangeMessage(const std::string& message);
  // The icon: a sprite name, at its native size; a vector picture's content path (for a vector
  // image icon, or an image) keeps the icon's authored size.
  void SetIcon(const std::string& icon);
  // Every background image.
  void SetColor(eng::Color color);
  // The text colour, remembered for EnableRenders (and its hidden form with alpha 0).
  void SetTextColor(eng::Color color);
  // The text's colour only (not remembered).
  void SetMessageColor(eng::Color color);
  void SetIconColor(eng::Color color);
  // Stops the container's tweens and the show routine and takes the text's current width at once.
  void UpdateToTextSize();
  // Icon, icon background and backgrounds enabled or not; the text visible or transparent.
  void EnableRenders(bool enable);
  void AnimateOut();

  eng::Vec2 ShowSizeDelta() const { return _showSizeDelta; }
  eng::Vec2 HideSizeDelta() const { return _hideSizeDelta; }
  bool IsShowing() const { return _showing; }

 private:
  eng::Routine ShowRoutine();
  void StopShowRoutine();
  float TextWidth() const;

  eng::Vec2 _showSizeDelta;
  eng::Vec2 _hideSizeDelta{HEIGHT, HEIGHT};
  eng::RoutineHandle _showRoutine{};
  bool _showing = false;  // the show routine runs
  bool _hiding = false;   // shrinking out
  eng::Color _textColor = eng::Color::White();
  eng::Color _textHideColor = eng::Color::Clear();
};
