/*
 * Keeps one settings reference for the whole program, filled on the first request or by
 * SetSettings.
 */
#include "game/ui/UI.h"

#include "engine/core/Log.h"
#include "game/framework/Resources.h"
#include "game/ui/UISettings.h"

namespace {
struct Cache {
  eng::Ref<UISettings> settings;
  bool reportedMissing = false;  // one error per run of misses, not one per element
};
Cache& Cached() {
  static Cache cache;
  return cache;
}
}  // namespace

UISettings* UI::settings() {
  Cache& c = Cached();
  if (!c.settings) {
    // The cast gives null for a resource of another type, which leaves the cache empty, so the
    // next call tries to load again.
    c.settings.Reset(dynamic_cast<UISettings*>(Resources::Load("UISettings")));
    if (c.settings) {
      // A successful load arms the error again for a later miss.
      c.reportedMissing = false;
    } else if (!c.reportedMissing) {
      c.reportedMissing = true;
      eng::Debug::LogError(
          "UI settings: the resource \"UISettings\" is missing or not a UISettings; add "
          "content/data/UISettings.json");
    }
  }
  return c.settings.Get();
}

void UI::SetSettings(UISettings* settings) {
  Cached().settings.Reset(settings);
  Cached().reportedMissing = false;
}
