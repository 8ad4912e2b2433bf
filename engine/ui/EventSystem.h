#pragma once
// Routes each finger's press, release, click and drag to the UI objects under it (see
// EventHandlers.h for the order and the rule of who receives). The receiver is found from the
// topmost graphic under the finger that takes hits: draw order decides (sorting layer value, order,
// tree order), and graphics of canvases whose raycaster is off, outside their masks, with
// raycastTarget off, or scaled to nothing are passed over.
//
// Screen-space canvases are hit in screen pixels directly; world-space canvases through the
// screen-to-world conversion (the main camera's, once the drawing layer sets it; identity until then).
#include <functional>
#include <map>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiElements.h"

namespace eng {

class Canvas;

struct UiRaycastHit {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Vec2 worldPosition;
};

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;
  // The UI system's event system; nullptr when none runs.
  static EventSystem* TryCurrent();

  // Pixels a finger must move from its press before a drag begins.
  float dragThreshold = 10;

  // Feeds one frame of touches (InputState's, in platform order, at most InputState::MAX_TOUCHES).
  // Fingers missing from the list since the last call count as canceled. The UI is gathered once
  // per call, whatever the number of fingers.
  void Process(const std::vector<Touch>& touches);

  // Graphics under a screen point that take hits, topmost first. The UI is walked from its
  // canvases (CollectUiElements); the second form hit-tests a list gathered before.
  std::vector<UiRaycastHit> RaycastAll(Vec2 screen) const;
  std::vector<UiRaycastHit> RaycastAll(Vec2 screen, const std::vector<UiElement>& elements) const;
  bool IsPointerOverGameObject(int pointerId) const;
  const PointerEventData* GetPointer(int pointerId) const;

  using ScreenToWorld = std::function<Vec2(Vec2 screen, const Canvas& rootCanvas)>;
  void SetScreenToWorld(ScreenToWorld f) { _screenToWorld = std::move(f); }
  // Where a screen point lies in a root canvas's world space.
  Vec2 ToCanvasWorld(Vec2 screen, const Canvas& rootCanvas) const;

 private:
  GameObject* TopHit(Vec2 screen, const std::vector<UiElement>& elements) const;
  void Press(PointerEventData& p, GameObject* top);
  void Release(PointerEventData& p, GameObject* top, bool canceled);

  std::map<int, PointerEventData> _pointers;
  ScreenToWorld _screenToWorld;
  EventSystem* _previous = nullptr;
};

}  // namespace eng
