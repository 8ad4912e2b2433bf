/*
 * Fills the cached message screen, then hands it to the overlay manager; a lacking target, manager
 * or message screen ends the click quietly.
 */
#include "game/ui/buttons/ButtonOpenHelpOverlay.h"

#include "engine/platform/Localization.h"
#include "game/ui/overlays/OverlayManager.h"

namespace {
std::string TranslatedOrNull(const std::string& term) {
  const eng::Localization* texts = eng::Localization::TryCurrent();
  // A lacking localization service gives empty text too, and so ends as "null".
  std::string text = texts ? texts->GetTranslation(term) : std::string();
  return text.empty() ? "null" : text;
}
}  // namespace

void ButtonOpenHelpOverlay::ClickAction() {
  OverlayMessage* templ = target.Get();
  if (!templ) return;
  OverlayManager* manager = OverlayManager::script();
  if (!manager) return;
  auto* message = dynamic_cast<OverlayMessage*>(manager->GetCached(templ));
  if (!message) return;
  // Content goes in before the overlay is added, replacing what the reused instance last held.
  message->SetContent(sprite, TranslatedOrNull(headerText), TranslatedOrNull(bodyText), spritePivot);
  manager->AddOverlay(message, false);
}
