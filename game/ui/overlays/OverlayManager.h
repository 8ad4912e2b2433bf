#pragma once
// The run-long manager of the pop-up screens: it opens overlays on top of the visible ones, gives
// the i-th visible overlay (oldest first) the drawing band _sortingDistanceReservedForEachOverlay x
// (i + 1), keeps reusable instances per template and raises OverlayClosed when an overlay leaves
// the visible list.
//
// Opening a screen: take a reusable instance (GetCached) or a fresh one (CreateInstance), then hand
// it to AddOverlay. The manager's handlers on an overlay's Closed and Destroyed are added by every
// AddOverlay, after the screen's own subscribers, and remove themselves when they run; so a caller
// that subscribes after AddOverlay finds a closed overlay already gone from the visible list.
//
// Overlays belong to their scene: when the scene that was active at an overlay's opening (or
// queueing) is unloaded, the overlay closes at once (its own Close, then the end of any close clip)
// and a queued one is dropped, unless it is marked keepOnSceneChange. Cache instances survive scene
// loads, so without this a game-over screen would stay open over the menu.
//
// The template key (FormatName) is the object's name in lower case with every "(clone)" removed:
// OverlayRevive and OverlayRevive(Clone) share the key overlayrevive.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/framework/managers/ManagerInstance.h"
#include "game/ui/overlays/Overlay.h"

namespace eng {
class Scene;
}  // namespace eng

class OverlayManager : public ManagerInstance<OverlayManager> {
  ENG_TYPE(OverlayManager, ManagerInstance<OverlayManager>)

  // Raised when an overlay leaves the visible list (closed or destroyed).
  eng::Event<Overlay*> OverlayClosed;
  int _sortingDistanceReservedForEachOverlay = 100;
  // The two message screens used for help and failure messages.
  eng::Ref<Overlay> overlayMessage;
  eng::Ref<Overlay> overlayMessage2;

  void Fields(eng::FieldVisitor& v);
  // The base work; then the manager listens for scene unloads.
  void InitManager() override;

  // A reusable instance of the template: the first cached instance that is not open (one taken but
  // not yet opened is handed out again), else a new one: instantiated, marked isCached,
  // deactivated, kept across scene loads and remembered. nullptr when the template is empty or has
  // no Overlay on its root (logged).
  Overlay* GetCached(Overlay* overlayTemplate);
  // A fresh, inactive instance of the template, destroyed when it closes. nullptr as GetCached.
  Overlay* CreateInstance(Overlay* overlayTemplate);

  // queue false: opens the overlay now on top of the visible ones (re-sorts every visible overlay,
  // activates the object, runs Open) and removes it from the visible list when it closes or is
  // destroyed. queue true: deactivates it and queues it; the queue's first opens whenever nothing
  // is visible. Returns the overlay; nullptr (logged) for a dead overlay or a template, which must
  // be instantiated first (GetCached / CreateInstance).
  Overlay* AddOverlay(Overlay* overlay, bool queue = false);

  // A visible overlay has the template key of `overlayTemplate`.
  bool HasVisibleOverlayThatMatches(const Overlay* overlayTemplate) const;
  // The first visible overlay (oldest first) that is a T, or nullptr.
  template <class T>
  T* GetVisibleOverlayOfType() const {
    for (const eng::Ref<Overlay>& overlay : _visibleOverlays)
      if (T* typed = dynamic_cast<T*>(overlay.Get())) return typed;
    return nullptr;
  }
  int GetNumberOfVisibleOverlays() const;
  // The open overlays, oldest first (live ones).
  std::vector<Overlay*> VisibleOverlays() const;
  int GetSortingOrderForIndex(int index) const;
  int GetSortingOrderForTop() const { return GetSortingOrderForIndex(GetNumberOfVisibleOverlays()); }
  static std::string FormatName(const Overlay* overlay);
  static std::string FormatName(const std::string& objectName);

 private:
  void OpenOnTop(Overlay* overlay);
  void NonQueuedOverlayClosed(Overlay* overlay);
  void OverlayDestroyed(Overlay* overlay);
  void RemoveVisibleOverlay(Overlay* overlay);
  void OpenNextQueued();
  void DropDead();
  Overlay* Copy(Overlay* overlayTemplate);
  void SceneUnloaded(eng::Scene* scene);
  static bool BelongsTo(const Overlay* overlay, const eng::Scene* overlayScene, const eng::Scene* scene);

  // An overlay with the scene that was active when it was opened or queued (compared, never read).
  struct SceneOverlay {
    eng::Ref<Overlay> overlay;
    const eng::Scene* scene = nullptr;
  };
  std::vector<eng::Ref<Overlay>> _visibleOverlays;
  std::vector<SceneOverlay> _openedIn;  // one entry per visible overlay
  std::map<std::string, std::vector<eng::Ref<Overlay>>> _templateNameToCachedOverlay;
  std::deque<SceneOverlay> _queuedOverlays;
};
