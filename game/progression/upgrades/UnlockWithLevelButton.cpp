/*
 * Writes a required level into the badge's translated text and answers refused clicks with a shake
 * around a remembered rest position.
 */
#include "game/progression/upgrades/UnlockWithLevelButton.h"

#include <string>

#include "engine/platform/Localization.h"
#include "engine/tween/Tweens.h"

namespace {
// Every occurrence of `what` in text replaced by `with`.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  // The search resumes after the inserted text, so a replacement that contains `what` is not
  // replaced again. `what` must not be empty.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}
}  // namespace

void UnlockWithLevelButton::OnStart() {
  if (auto* c = _shakeContainer.Get()) _orinalShakePos = c->transform().localPosition();
}

void UnlockWithLevelButton::ClickDenied() {
  UIButton::ClickDenied();
  eng::GameObject* container = _shakeContainer.Get();
  if (!container) return;
  // The running shake is stopped and the container put back first; otherwise a new shake would
  // start from a displaced position and repeated clicks would make the badge drift.
  eng::Tweens::KillTarget(*container);
  container->transform().SetLocalPosition(_orinalShakePos);
  eng::Tweens::ShakePosition(*container, 0.3f, {10, 10}, 20, 90, false);
}

void UnlockWithLevelButton::SetLevel(int level) {
  eng::Text* marker = levelMarker.Get();
  eng::Localization* loc = eng::Localization::TryCurrent();
  if (!marker || !loc || !loc->HasTranslation(LEVEL_TERM)) return;
  marker->SetText(ReplaceAll(loc->GetTranslation(LEVEL_TERM), "[VALUE]", std::to_string(level)));
}
