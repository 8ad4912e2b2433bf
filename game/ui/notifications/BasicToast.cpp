/*
 * Sets the toast's text and stretches its display time to suit. An update copies text only from
 * another BasicToast and ignores other toast types.
 */
#include "game/ui/notifications/BasicToast.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

void BasicToast::SetText(const std::string& message) {
  if (text) text->SetText(message);
  // The time only grows: 10 words raise 2 s to 3 s, and a shorter text later keeps the 3 s.
  dismissTime = std::max(dismissTime, GetReadTimeForString(message));
}

std::string BasicToast::GetText() const {
  return text ? text->text() : std::string();
}

void BasicToast::UpdateContent(OverlayToast* toast) {
  if (auto* other = dynamic_cast<BasicToast*>(toast)) SetText(other->GetText());
}

void BasicToast::ResetAnimation() {
  eng::RectTransform* container = _container.Get();
  if (!container) return;
  // Completing the old punch first restores the scale, so repeated punches do not build on a
  // half-scaled container.
  eng::Tweens::KillTarget(*container, true);
  eng::Tweens::PunchScale(eng::TweenTarget(*container), {0.2f, 0.2f}, 0.2f, 10, 1);
}
