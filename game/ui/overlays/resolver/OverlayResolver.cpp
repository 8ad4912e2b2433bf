#include "game/ui/overlays/resolver/OverlayResolver.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/publisher/LogTool.h"
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/resolver/OverlayResolverItem.h"

void OverlayResolver::Fields(eng::FieldVisitor& v) {
  v("_resolvers", _resolvers);
}

void OverlayResolver::OnStart() {
  eng::Prefs::SetInt(TRIES_KEY, eng::Prefs::GetInt(TRIES_KEY, 0) + 1);
}

void OverlayResolver::OnDestroy() {
  if (_activeOverlay) _activeOverlay->Closed.Remove(this, &OverlayResolver::ActiveOverlayClosed);
  _activeOverlay.Reset();
}

void OverlayResolver::Resolve() {
  if (_activeOverlay) return;
  if (_isResolving) {
    _walkAgain = true;
    return;
  }
  _isResolving = true;
  StartRoutine(Walk());
}

eng::Routine OverlayResolver::Walk() {
  for (;;) {
    _walkAgain = false;
    bool shown = false;
    bool closedAtOnce = false;
    for (size_t i = 0; i < _resolvers.size(); ++i) {
      OverlayResolverItem* item = _resolvers[i].Get();
      if (item && item->ShouldShow() && ShowOverlay(item)) {
        // A blocking screen that closed while it opened (a logo with nothing to play, say) leaves
        // nothing to wait for: it counts as closed, and the walk starts over on the next frame.
        if (item->isBlocking && !_activeOverlay)
          closedAtOnce = true;
        else
          shown = true;
        break;
      }
      co_await eng::NextFrame();
    }
    if (closedAtOnce) {
      co_await eng::NextFrame();
      continue;
    }
    // A request that came during the walk is answered by one more walk, unless the walk opened a
    // screen: a blocking one walks again when it closes, a non-blocking one ends the showing.
    if (shown || !_walkAgain) {
      _isResolving = false;
      _walkAgain = false;
      if (!shown) NothingToShow();
      co_return;
    }
  }
}

bool OverlayResolver::ShowOverlay(OverlayResolverItem* item) {
  LogTool::Log("resolver.name : " + item->gameObject().name, __FILE__, "ShowOverlay");
  SetTimesShown(item, GetTimesShown(item) + 1);
  OverlayManager* manager = OverlayManager::script();
  Overlay* instance = manager ? manager->CreateInstance(item->overlay.Get()) : nullptr;
  if (!instance) return false;  // logged by the manager
  item->OverlayAdded(instance);
  manager->AddOverlay(instance);
  if (item->isBlocking && instance->isAlive() && instance->IsOpen()) {
    _activeOverlay.Reset(instance);
    instance->Closed.Add(this, &OverlayResolver::ActiveOverlayClosed);
  }
  return true;
}

void OverlayResolver::ActiveOverlayClosed(Overlay* overlay) {
  LogTool::Log("CLOSED  " + overlay->gameObject().name, __FILE__, "ActiveOverlayClosed");
  overlay->Closed.Remove(this, &OverlayResolver::ActiveOverlayClosed);
  _activeOverlay.Reset();
  Resolve();
}

void OverlayResolver::NothingToShow() {
  Done();
}

int OverlayResolver::GetTimesShown(const OverlayResolverItem* item) {
  if (!item || !item->overlay) return 0;
  return eng::Prefs::GetInt(GetOverlaySaveId(item->overlay->gameObject().name), 0);
}

void OverlayResolver::SetTimesShown(const OverlayResolverItem* item, int value) {
  if (!item || !item->overlay) return;
  eng::Prefs::SetInt(GetOverlaySaveId(item->overlay->gameObject().name), value);
}

std::string OverlayResolver::GetOverlaySaveId(const std::string& overlayName) {
  std::string lower = overlayName;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::string(SAVE_PREFIX) + "views_" + lower;
}

int OverlayResolver::GetTryNumber() {
  return eng::Prefs::GetInt(TRIES_KEY, 0);
}
