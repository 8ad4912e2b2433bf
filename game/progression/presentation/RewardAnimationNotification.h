#pragma once
// The pop-up label of a reward step: hidden (container size 0) until shown; Show waits a frame so
// the text lays out, then grows the container to the text's width + 120 by 120 and punches it;
// with _autoHide it hides after _showTime seconds. Hide shrinks it, scales it away and destroys the
// label's object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class RewardAnimationNotification : public eng::Component {
  ENG_TYPE(RewardAnimationNotification, eng::Component)

  eng::Ref<eng::RectTransform> _container;
  eng::Ref<eng::Image> _backgroundImages;
  eng::Ref<eng::Text> _text;
  float _showTime = 2;
  bool _autoHide = true;
  bool _autoShow = true;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<RewardAnimationNotification>& m);

  void OnCreate() override;
  void OnStart() override;

  virtual void Show();
  void Hide();
  void UpdateToTextSize();
  void EnableRenders(bool enable);
  virtual void SetMessage(const std::string& message);
  void SetColor(eng::Color color);
  void SetTextColor(eng::Color color);
  void SetMessageColor(eng::Color color);

 private:
  eng::Routine ShowRoutine();
  void AnimateOut();
  eng::RoutineHandle _showRoutine{};
  eng::Vec2 _showSizeDelta{0, 0};
  eng::Vec2 _hideSizeDelta{0, 0};
  eng::Color _textColor = eng::Color::White();
  eng::Color _textHideColor{1, 1, 1, 0};
};
