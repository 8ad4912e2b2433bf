/*
 * Runs an overlay from creation to removal. OnCreate ties its canvases to the named camera, Open
 * stamps the start time and announces the overlay, and Dismiss and DismissWhenDone raise Dismissed
 * before going into Close, which raises Closed and then deactivates a cached overlay or destroys
 * any other. Calling Close directly skips Dismissed. SetSorting moves canvases and particles to a
 * new base order and keeps the distances between them.
 */
#include "game/ui/overlays/Overlay.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "game/framework/utils/CameraUtils.h"
#include "game/online/AnalyticsManager.h"
#include "game/publisher/BrumloEvent.h"
#include "game/ui/buttons/UIButton.h"

namespace {
constexpr const char* UI_LAYER = "UI";

void EraseAll(std::string& s, const std::string& part) {
  // The search resumes at the cut, so adjacent repeats go too. part must not be empty: an empty
  // one is found again at the same place without end.
  for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at)) s.erase(at, part.size());
}
}  // namespace

void Overlay::Fields(eng::FieldVisitor& v) {
  v("minDismissTime", minDismissTime);
  v("_turnOffBlockingMaskWhenClosing", _turnOffBlockingMaskWhenClosing);
  v("targetCamera", targetCamera);
  v("targetCameraName", targetCameraName);
  v("canvasForSorting", canvasForSorting);
  v("sortAutomatic", sortAutomatic);
  v("keepOnSceneChange", keepOnSceneChange);
}

void Overlay::Methods(eng::MethodTable<Overlay>& m) {
  m.Add("Dismiss", &Overlay::Dismiss);
  m.Add("Close", &Overlay::Close);
}

void Overlay::OnCreate() {
  // Replaces whatever targetCamera held. When no camera is found, the canvases get an empty camera
  // name.
  targetCamera = CameraUtils::FindCameraByName(targetCameraName);
  const std::string cameraName = targetCamera ? targetCamera->gameObject().name : std::string();
  for (eng::Canvas* canvas : gameObject().GetComponentsInChildren<eng::Canvas>()) {
    canvas->worldCameraName = cameraName;
    canvas->sortingLayerName = UI_LAYER;
  }
}

void Overlay::OnDestroy() {
  Destroyed(this);
}

std::string Overlay::TrackingName(const std::string& objectName) {
  // "PauseOverlay(Clone)" becomes "Pause()": the parentheses stay.
  std::string name = objectName;
  EraseAll(name, "Overlay");
  EraseAll(name, "Clone");
  return name;
}

void Overlay::Open() {
  // A repeated Open must not restart the dismiss clock or track the overlay twice. Close clears
  // the flag, so a cached overlay can be opened again.
  if (_isOpen) return;
  _startTime = eng::Time::realtimeSinceStartup();
  Openened(this);
  if (BrumloEvent* hub = BrumloEvent::Instance()) hub->CurrentOverlayName = gameObject().name;
  if (AnalyticsManager* analytics = AnalyticsManager::script())
    analytics->TrackEvent("overlay:open:" + TrackingName(gameObject().name));
  _isOpen = true;
}

void Overlay::CollectAllTrackingIds() {
  trackingIds.push_back("overlay:open:" + TrackingName(gameObject().name));
}

void Overlay::Dismiss() {
  // With minDismissTime 0.5, a call after 0.3 s is ignored, not postponed; from 0.5 s on it goes
  // through.
  if (minDismissTime > GetPassedTime()) return;
  Dismissed(this);
  Close();
}

void Overlay::DismissWhenDone() {
  // Ignores minDismissTime but needs an open overlay, so a second call raises nothing.
  if (!_isOpen) return;
  Dismissed(this);
  Close();
}

void Overlay::Close() {
  // Cleared before the event, so a Closed handler that calls DismissWhenDone returns at once.
  _isOpen = false;
  if (_turnOffBlockingMaskWhenClosing) TurnOffBlockingMask();
  Closed(this);
  if (!isAlive()) return;  // a Closed handler destroyed the overlay at once
  if (isCached)
    gameObject().SetActive(false);
  else
    eng::Destroy(&gameObject());
}

float Overlay::GetPassedTime() const {
  return eng::Time::realtimeSinceStartup() - _startTime;
}

void Overlay::SetSorting(int startOrder) {
  eng::Debug::Log("Overlay.SetSorting();");
  eng::Debug::Log("startOrder : " + std::to_string(startOrder));
  eng::Canvas* root = canvasForSorting.Get();
  if (!sortAutomatic || !root) return;
  // Read before the loop, which may change the root's own order. With base 10 and startOrder 100,
  // a canvas at 12 moves to 102.
  const int base = root->sortingOrder;
  // Offsets are taken in 64 bits: authored orders are any int, the result saturates.
  auto moved = [&](int order) {
    const long long v = static_cast<long long>(startOrder) + order - base;
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  for (eng::Canvas* canvas : root->gameObject().GetComponentsInChildren<eng::Canvas>(true)) {
    canvas->sortingOrder = moved(canvas->sortingOrder);
    canvas->sortingLayerName = UI_LAYER;
  }
  // Particles are searched from the overlay's own object, canvases from the root canvas.
  for (eng::ParticleSystem* particles : gameObject().GetComponentsInChildren<eng::ParticleSystem>(true))
    particles->sortingOrder = moved(particles->sortingOrder);
  // moved(base) gives startOrder as well, so the root ends there whether or not the search above
  // returned it.
  root->sortingOrder = startOrder;
}

void Overlay::TurnOffBlockingMask() {
  // Looks on the overlay's own object only; raycasters on child canvases stay as they are.
  if (eng::CanvasRaycaster* mask = GetComponent<eng::CanvasRaycaster>()) mask->SetEnabled(false);
}

void Overlay::DisableAllButtonInteraction() {
  for (UIButton* button : gameObject().GetComponentsInChildren<UIButton>()) button->Disable();
}

std::vector<std::string> Overlay::GetTrackingId() {
  // CollectAllTrackingIds appends, so without clearing, repeated calls would pile up duplicates.
  trackingIds.clear();
  CollectAllTrackingIds();
  return trackingIds;
}
