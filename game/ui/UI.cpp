#include "game/ui/UI.h"

#include "game/framework/Resources.h"
#include "game/ui/UISettings.h"

namespace {
eng::Ref<UISettings>& Cached() {
  static eng::Ref<UISettings> settings;
  return settings;
}
}  // namespace

UISettings* UI::settings() {
  if (!Cached()) Cached().Reset(dynamic_cast<UISettings*>(Resources::Load("UISettings")));
  return Cached().Get();
}

void UI::SetSettings(UISettings* settings) {
  Cached().Reset(settings);
}
