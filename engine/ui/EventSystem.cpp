#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
EventSystem*& CurrentEvents() {
  static EventSystem* current = nullptr;
  return current;
}

// The first object from `start` up whose active, enabled components implement I.
template <class I>
GameObject* FindHandler(GameObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
    GameObject& go = t->gameObject();
    for (auto& c : go.components())
      if (c->isAlive() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return &go;
  }
  return nullptr;
}

// Calls f on every active, enabled I of the object. A handler may change the object's components or
// destroy it: the walk uses handles taken before the first call.
template <class I, class F>
void Send(const Ref<GameObject>& target, F f) {
  GameObject* go = target.Get();
  if (!go || !go->activeInHierarchy()) return;
  std::vector<Ref<Component>> handlers;
  for (auto& c : go->components())
    if (c->isAlive() && dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
  for (auto& h : handlers) {
    Component* c = h.Get();
    if (c && c->isActiveAndEnabled()) f(*dynamic_cast<I*>(c));
  }
}
}  // namespace

EventSystem::EventSystem() {
  _previous = CurrentEvents();
  CurrentEvents() = this;
}

EventSystem::~EventSystem() {
  CurrentEvents() = _previous;
}

EventSystem* EventSystem::TryCurrent() {
  return CurrentEvents();
}

Vec2 EventSystem::ToCanvasWorld(Vec2 screen, const Canvas& root) const {
  if (root.renderMode != RenderMode::WorldSpace || !_screenToWorld) return screen;
  return _screenToWorld(screen, root);
}

std::vector<UiRaycastHit> EventSystem::RaycastAll(Vec2 screen) const {
  return RaycastAll(screen, CollectUiElements());
}

std::vector<UiRaycastHit> EventSystem::RaycastAll(Vec2 screen, const std::vector<UiElement>& elements) const {
  std::vector<UiRaycastHit> hits;
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const UiElement& e = *it;
    if (!e.alive()) continue;  // destroyed by a handler since the list was gathered
    Graphic* g = e.graphic;
    if (!e.hittable || !g->raycastTarget) continue;
    Vec2 world = e.screenSpace ? screen : ToCanvasWorld(screen, *e.rootCanvas);
    if (e.clipped && !e.clip.Contains(world)) continue;
    Vec2 scale = g->transform().lossyScale();
    if (scale.x == 0 || scale.y == 0) continue;  // scaled to nothing: not there to be touched
    if (g->Raycast(g->transform().InverseTransformPoint(world))) hits.push_back({&g->gameObject(), g, world});
  }
  return hits;
}

GameObject* EventSystem::TopHit(Vec2 screen, const std::vector<UiElement>& elements) const {
  auto hits = RaycastAll(screen, elements);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* p = GetPointer(pointerId);
  return p && p->pointerCurrentRaycast;
}

void EventSystem::Press(PointerEventData& p, GameObject* top) {
  p.pointerCurrentRaycast = top;
  p.pointerPressRaycast = top;
  p.eligibleForClick = true;
  p.dragging = false;
  p.useDragThreshold = true;
  GameObject* down = FindHandler<IPointerDownHandler>(top);
  GameObject* click = FindHandler<IPointerClickHandler>(top);
  p.pointerPress = down ? down : click;
  p.pointerClick = click;
  p.pointerDrag = FindHandler<IDragHandler>(top);
  Send<IPointerDownHandler>(Ref<GameObject>(down), [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
  Send<IInitializePotentialDragHandler>(
      p.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Release(PointerEventData& p, GameObject* top, bool canceled) {
  p.pointerCurrentRaycast = top;
  Ref<GameObject> pressed = p.pointerPress;
  p.pointerPress = nullptr;
  Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
  if (!canceled && p.eligibleForClick) {
    GameObject* click = FindHandler<IPointerClickHandler>(top);
    if (click && p.pointerClick == click) {
      p.clickTime = Time::unscaledTime();
      ++p.clickCount;
      Send<IPointerClickHandler>(p.pointerClick, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
  }
  p.eligibleForClick = false;
  if (p.dragging) {
    p.dragging = false;
    Send<IEndDragHandler>(p.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
  }
  p.pointerDrag = nullptr;
}

void EventSystem::Process(const std::vector<Touch>& touches) {
  // Fingers the input no longer reports were taken away: they end without a click.
  for (auto it = _pointers.begin(); it != _pointers.end();) {
    bool present =
        std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == it->first; });
    if (present) {
      ++it;
      continue;
    }
    PointerEventData p = it->second;
    it = _pointers.erase(it);
    Release(p, nullptr, true);
  }
  if (touches.empty()) return;

  // The UI as it stands at the start of this frame's routing, gathered once for every finger.
  // Handlers run below may change it; their changes count from the next frame, and hits are taken
  // through handles, so nothing they destroy is reached.
  const std::vector<UiElement> elements = CollectUiElements();
  for (const Touch& t : touches) {
    Ref<GameObject> top(TopHit(t.position, elements));
    if (t.phase == TouchPhase::Began || !_pointers.count(t.fingerId)) {
      PointerEventData fresh;
      fresh.pointerId = t.fingerId;
      fresh.position = t.position;
      fresh.pressPosition = t.position;
      auto& p = _pointers[t.fingerId] = fresh;
      Press(p, top.Get());
      if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
    }
    // Press may have run handlers that changed the map: look the record up again.
    auto found = _pointers.find(t.fingerId);
    if (found == _pointers.end()) continue;
    PointerEventData& p = found->second;
    p.delta = t.position - p.position;
    p.position = t.position;
    p.pointerCurrentRaycast = top.Get();
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      PointerEventData done = p;
      _pointers.erase(found);
      Release(done, top.Get(), t.phase == TouchPhase::Canceled);
      continue;
    }
    bool moved = p.delta.x != 0 || p.delta.y != 0;
    if (p.pointerDrag && !p.dragging && moved) {
      bool past =
          !p.useDragThreshold || (p.position - p.pressPosition).sqrLength() >= dragThreshold * dragThreshold;
      if (past) {
        p.dragging = true;
        Send<IBeginDragHandler>(p.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        if (p.pointerPress && p.pointerPress != p.pointerDrag) {
          Ref<GameObject> pressed = p.pointerPress;
          p.pointerPress = nullptr;
          p.eligibleForClick = false;
          Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        }
      }
    }
    if (p.dragging && moved) Send<IDragHandler>(p.pointerDrag, [&](IDragHandler& h) { h.OnDrag(p); });
  }
}

}  // namespace eng
