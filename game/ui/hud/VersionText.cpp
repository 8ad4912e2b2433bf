/*
 * Writes the label once; without a text it does nothing.
 */
#include "game/ui/hud/VersionText.h"

#include "engine/platform/Platform.h"

void VersionText::OnStart() {
  if (eng::Text* text = _versionText.Get()) text->SetText("V" + eng::Platform::appVersion());
}
