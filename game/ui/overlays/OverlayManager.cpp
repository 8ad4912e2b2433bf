/*
 * Keeps the visible overlays in a list, the waiting ones in a queue, and reacts to their events.
 * Direct and queued openings both go through OpenOnTop, which sorts, activates, subscribes and
 * then opens. Closed and Destroyed both lead to RemoveVisibleOverlay, which drops the overlay,
 * raises OverlayClosed and lets the queue move on once nothing is visible. _openedIn runs beside
 * the visible list with the scene of each opening, and SceneUnloaded picks from it the overlays to
 * close.
 */
#include "game/ui/overlays/OverlayManager.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

void OverlayManager::Fields(eng::FieldVisitor& v) {
  v("_sortingDistanceReservedForEachOverlay", _sortingDistanceReservedForEachOverlay);
  v("overlayMessage", overlayMessage);
  v("overlayMessage2", overlayMessage2);
}

void OverlayManager::InitManager() {
  ManagerInstance<OverlayManager>::InitManager();
  // Removed before it is added, so a repeated InitManager does not leave a second subscription.
  eng::SceneManager::sceneUnloaded().Remove(this, &OverlayManager::SceneUnloaded);
  eng::SceneManager::sceneUnloaded().Add(this, &OverlayManager::SceneUnloaded);
}

// A dead overlay belongs to no scene here, so the queue clean-up tests for dead references itself.
bool OverlayManager::BelongsTo(const Overlay* overlay, const eng::Scene* overlayScene, const eng::Scene* scene) {
  return eng::IsAlive(overlay) && overlayScene == scene && !overlay->keepOnSceneChange;
}

void OverlayManager::SceneUnloaded(eng::Scene* scene) {
  // Queued ones first, so that closing the visible ones opens none of them.
  std::erase_if(_queuedOverlays, [&](const SceneOverlay& q) {
    return !q.overlay || BelongsTo(q.overlay.Get(), q.scene, scene);
  });
  // Gathered into a separate list because closing an overlay erases its entry from _openedIn,
  // which must not happen while that list is being walked.
  std::vector<eng::Ref<Overlay>> leaving;
  for (const SceneOverlay& entry : _openedIn)
    if (BelongsTo(entry.overlay.Get(), entry.scene, scene)) leaving.push_back(entry.overlay);
  for (const eng::Ref<Overlay>& overlay : leaving) {
    // Closing one overlay runs its subscribers, which may already have closed or destroyed a later
    // one.
    if (!overlay || !overlay->IsOpen()) continue;
    overlay->Close();
    // A close clip would finish over the next scene: the screen ends now.
    if (overlay && overlay->IsOpen()) overlay->Overlay::Close();
  }
}

std::string OverlayManager::FormatName(const std::string& objectName) {
  std::string key = objectName;
  // Only ASCII letters are lowered; bytes from 0x80 up are kept, so multi-byte UTF-8 characters
  // stay whole.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) {
    return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
  });
  static const std::string CLONE = "(clone)";
  // The search resumes where the text was cut out, so "Revive(Clone)(Clone)" ends as "revive".
  for (size_t at = key.find(CLONE); at != std::string::npos; at = key.find(CLONE, at))
    key.erase(at, CLONE.size());
  return key;
}

std::string OverlayManager::FormatName(const Overlay* overlay) {
  return eng::IsAlive(overlay) ? FormatName(overlay->gameObject().name) : std::string();
}

Overlay* OverlayManager::Copy(Overlay* overlayTemplate) {
  if (!eng::IsAlive(overlayTemplate)) {
    LogError("An overlay was asked for without a template; set the template in the content");
    return nullptr;
  }
  eng::GameObject* copy = eng::Instantiate(overlayTemplate->gameObject());
  if (!eng::IsAlive(copy)) return nullptr;
  auto* overlay = copy->GetComponent<Overlay>();
  if (!overlay) {
    LogError("The template " + overlayTemplate->gameObject().name +
             " has no Overlay on its root object; put the Overlay there");
    eng::Destroy(copy);
    return nullptr;
  }
  // Handed out inactive; OpenOnTop activates it once its drawing order is set.
  copy->SetActive(false);
  return overlay;
}

Overlay* OverlayManager::CreateInstance(Overlay* overlayTemplate) {
  return Copy(overlayTemplate);
}

Overlay* OverlayManager::GetCached(Overlay* overlayTemplate) {
  // Copy logs the missing template and returns nullptr. Leaving here also keeps an empty key out
  // of the cache map.
  if (!eng::IsAlive(overlayTemplate)) return Copy(overlayTemplate);
  std::vector<eng::Ref<Overlay>>& cached = _templateNameToCachedOverlay[FormatName(overlayTemplate)];
  // Destroyed instances go first, since the loop below dereferences every entry.
  std::erase_if(cached, [](const eng::Ref<Overlay>& o) { return !o; });
  for (const eng::Ref<Overlay>& instance : cached)
    if (!instance->IsOpen()) return instance.Get();
  Overlay* overlay = Copy(overlayTemplate);
  if (!overlay) return nullptr;
  overlay->isCached = true;
  eng::DontDestroyOnLoad(&overlay->gameObject());
  cached.emplace_back(overlay);
  return overlay;
}

Overlay* OverlayManager::AddOverlay(Overlay* overlay, bool queue) {
  if (!eng::IsAlive(overlay)) return nullptr;
  // An object without a scene is taken to be a template rather than an instance.
  if (!overlay->gameObject().scene()) {
    LogError("AddOverlay was given the template " + overlay->gameObject().name +
             "; open an instance of it (GetCached or CreateInstance)");
    return nullptr;
  }
  if (queue) {
    overlay->gameObject().SetActive(false);
    _queuedOverlays.push_back({eng::Ref<Overlay>(overlay), eng::SceneManager::activeScene()});
    // Opens the front of the queue, which is this overlay only when no live one was waiting before
    // it.
    if (GetNumberOfVisibleOverlays() == 0) OpenNextQueued();
    return overlay;
  }
  OpenOnTop(overlay);
  return overlay;
}

void OverlayManager::OpenOnTop(Overlay* overlay) {
  // The sorting loop below dereferences every entry, so dead ones have to be gone by then.
  DropDead();
  overlay->gameObject().SetActive(false);
  if (std::find(_visibleOverlays.begin(), _visibleOverlays.end(), overlay) == _visibleOverlays.end())
    _visibleOverlays.emplace_back(overlay);
  // An older entry for this overlay is replaced, which keeps one entry per overlay, holding the
  // scene of its latest opening.
  std::erase_if(_openedIn, [&](const SceneOverlay& e) { return !e.overlay || e.overlay == overlay; });
  _openedIn.push_back({eng::Ref<Overlay>(overlay), eng::SceneManager::activeScene()});
  for (size_t i = 0; i < _visibleOverlays.size(); ++i)
    _visibleOverlays[i]->SetSorting(GetSortingOrderForIndex(static_cast<int>(i)));
  overlay->gameObject().SetActive(true);
  // Added after the screen's own subscribers (components created by the activation included) and
  // before any the caller adds once this returns; added before Open, so a screen closed by one of
  // its Openened subscribers still leaves the list.
  if (!overlay->isAlive()) return;
  overlay->Closed.Add(this, &OverlayManager::NonQueuedOverlayClosed);
  overlay->Destroyed.Add(this, &OverlayManager::OverlayDestroyed);
  overlay->Open();
}

void OverlayManager::NonQueuedOverlayClosed(Overlay* overlay) {
  overlay->Closed.Remove(this, &OverlayManager::NonQueuedOverlayClosed);
  RemoveVisibleOverlay(overlay);
}

void OverlayManager::OverlayDestroyed(Overlay* overlay) {
  overlay->Destroyed.Remove(this, &OverlayManager::OverlayDestroyed);
  overlay->Closed.Remove(this, &OverlayManager::NonQueuedOverlayClosed);
  RemoveVisibleOverlay(overlay);
}

void OverlayManager::RemoveVisibleOverlay(Overlay* overlay) {
  // Compared by address: the overlay may already count as dead (it is being destroyed).
  auto it = std::find_if(_visibleOverlays.begin(), _visibleOverlays.end(),
                         [&](const eng::Ref<Overlay>& o) { return o.raw() == overlay; });
  // An overlay that is destroyed after closing arrives here a second time, through
  // OverlayDestroyed. It is no longer listed, so OverlayClosed is not raised again.
  if (it == _visibleOverlays.end()) return;
  _visibleOverlays.erase(it);
  std::erase_if(_openedIn, [&](const SceneOverlay& e) { return !e.overlay || e.overlay.raw() == overlay; });
  // Raised after both lists are updated, so subscribers see the remaining overlays. The count is
  // taken afterwards: if a subscriber opens another screen, the queue keeps waiting.
  OverlayClosed(overlay);
  if (GetNumberOfVisibleOverlays() == 0) OpenNextQueued();
}

void OverlayManager::OpenNextQueued() {
  while (!_queuedOverlays.empty()) {
    eng::Ref<Overlay> next = _queuedOverlays.front().overlay;
    // Taken off the queue before it opens, because a screen closed during its own Open leads back
    // into this method and must not find itself at the front.
    _queuedOverlays.pop_front();
    // Entries destroyed while waiting are skipped until a live one opens or the queue is empty.
    if (next) {
      OpenOnTop(next.Get());
      return;
    }
  }
}

void OverlayManager::DropDead() {
  std::erase_if(_visibleOverlays, [](const eng::Ref<Overlay>& o) { return !o; });
}

// Matches by name key, so any visible instance made from the template counts, whether cached or
// fresh.
bool OverlayManager::HasVisibleOverlayThatMatches(const Overlay* overlayTemplate) const {
  if (!eng::IsAlive(overlayTemplate)) return false;
  const std::string key = FormatName(overlayTemplate);
  return std::any_of(_visibleOverlays.begin(), _visibleOverlays.end(),
                     [&](const eng::Ref<Overlay>& o) { return o && FormatName(o.Get()) == key; });
}

int OverlayManager::GetNumberOfVisibleOverlays() const {
  return static_cast<int>(std::count_if(_visibleOverlays.begin(), _visibleOverlays.end(),
                                        [](const eng::Ref<Overlay>& o) { return !!o; }));
}

std::vector<Overlay*> OverlayManager::VisibleOverlays() const {
  std::vector<Overlay*> live;
  for (const eng::Ref<Overlay>& o : _visibleOverlays)
    if (o) live.push_back(o.Get());
  return live;
}

int OverlayManager::GetSortingOrderForIndex(int index) const {
  // Multiplied in 64 bits and then clamped, so a large distance or index cannot overflow int. With
  // a distance of 100, index 0 gives 100 and index 2 gives 300.
  const long long order =
      static_cast<long long>(_sortingDistanceReservedForEachOverlay) * (static_cast<long long>(index) + 1);
  return static_cast<int>(
      std::clamp<long long>(order, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
