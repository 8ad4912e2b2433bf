#pragma once
// The basic text toast: shown for at least its read time (0.3 s per word) and never less than the
// dismiss time it already has. A repeated request punches its container.
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/notifications/TimedToast.h"

class BasicToast : public TimedToast {
  ENG_TYPE(BasicToast, TimedToast)

  eng::Ref<eng::RectTransform> _container;  // the rectangle that is punched
  eng::Ref<eng::Text> text;

  void Fields(eng::FieldVisitor& v) {
    v("_container", _container);
    v("text", text);
  }

  // Text = message; dismissTime = max(dismissTime, read time of message).
  void SetText(const std::string& message);
  std::string GetText() const;
  // SetText with the other basic toast's text.
  void UpdateContent(OverlayToast* toast) override;
  // Completes the container's running tweens, then punches its scale by 0.2 over 0.2 s.
  void ResetAnimation() override;
};
