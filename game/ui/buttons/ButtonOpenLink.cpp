/*
 * Puts logging and opening in one static helper; a click ignores its result.
 */
#include "game/ui/buttons/ButtonOpenLink.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/online/social/SocialLinks.h"

bool ButtonOpenLink::OpenLink(const SocialLinks* url) {
  // A button without an asset leaves a warning in the log and opens nothing.
  if (!url) {
    eng::Debug::LogWarning("Button link opened : (no link asset set)");
    return false;
  }
  eng::Debug::Log("Button link opened : " + url->name);
  return eng::Platform::OpenURL(url->link);
}

void ButtonOpenLink::ClickAction() {
  OpenLink(_url);
}
