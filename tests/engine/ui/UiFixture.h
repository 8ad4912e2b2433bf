/*
 * Builds the small world the UI tests share: an engine with input and UI systems, canvas and
 * rectangle helpers, and components that record pointer events. Finger events are queued on the
 * input system, take effect when a frame runs, and reach recorders that write into the fixture's
 * `lines`. A test can so compare the order of events across several objects as one list. The
 * recorders find that list through a static pointer, which the fixture sets when it is built and
 * clears before it goes.
 */
#pragma once
// A headless engine with input and UI systems on a 1920 x 1080 screen (canvas units = pixels), and
// helpers to build canvases and rectangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace test {

// Records the pointer events it receives as "label.event".
class PointerLog : public eng::Component,
                   public eng::IPointerDownHandler,
                   public eng::IPointerUpHandler,
                   public eng::IPointerClickHandler,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler {
  ENG_TYPE(PointerLog, eng::Component)

  static inline std::vector<std::string>* lines = nullptr;
  std::string label = "p";
  // Does nothing while no fixture has set the list, for instance for events sent as the engine is
  // being torn down.
  void Say(const char* what) {
    if (lines) lines->push_back(label + "." + what);
  }
  void OnPointerDown(eng::PointerEventData&) override { Say("down"); }
  void OnPointerUp(eng::PointerEventData&) override { Say("up"); }
  void OnPointerClick(eng::PointerEventData&) override { Say("click"); }
  void OnBeginDrag(eng::PointerEventData&) override { Say("begindrag"); }
  void OnDrag(eng::PointerEventData&) override { Say("drag"); }
  void OnEndDrag(eng::PointerEventData&) override { Say("enddrag"); }
};

// A button-like recorder: press, release and click only (drags go to whoever is above).
class PressLog : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler {
  ENG_TYPE(PressLog, eng::Component)
  std::string label = "p";
  // Writes to PointerLog's list and not to one of its own, so events from both kinds of recorder
  // stay in the order they happened.
  void Say(const char* what) {
    if (PointerLog::lines) PointerLog::lines->push_back(label + "." + what);
  }
  void OnPointerDown(eng::PointerEventData&) override { Say("down"); }
  void OnPointerUp(eng::PointerEventData&) override { Say("up"); }
  void OnPointerClick(eng::PointerEventData&) override { Say("click"); }
};

// Handles clicks without handling press or release, and counts them apart from the shared list.
class ClickOnly : public eng::Component, public eng::IPointerClickHandler {
  ENG_TYPE(ClickOnly, eng::Component)
  int clicks = 0;
  void OnPointerClick(eng::PointerEventData&) override { ++clicks; }
};

struct UiFixture : ::testing::Test {
  // Must stay the first member: the input and UI systems are built from it, and are destroyed
  // before it.
  eng::Engine engine;
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  // Declared after the engine and so destroyed before it, which is why the destructor has to clear
  // the recorders' pointer first.
  std::vector<std::string> lines;
  eng::SortingLayers layers;

  // Done in the constructor and not in SetUp, so derived fixtures can override SetUp without
  // calling this one and can make canvases in member initialisers.
  UiFixture() {
    PointerLog::lines = &lines;
    layers.Set("UI", 1);
    // The canvas class keeps a pointer to this fixture's layers, so the destructor must take it
    // back.
    eng::Canvas::UseSortingLayers(&layers);
    input.SetScreen(1920, 1080, 96);
    engine.Frame();
  }
  ~UiFixture() override {
    PointerLog::lines = nullptr;
    eng::Canvas::UseSortingLayers(nullptr);
  }

  eng::Canvas* MakeCanvas(const std::string& name, int order = 0, const std::string& layer = "Default") {
    auto* go = engine.CreateObject(name);
    auto* c = go->AddComponent<eng::Canvas>();
    c->sortingOrder = order;
    c->sortingLayerName = layer;
    // Updates the canvas at once, so it can be used before a frame has run.
    eng::Canvas::ForceUpdateCanvases();
    return c;
  }
  // A centre-anchored rectangle of `size` at `pos` (canvas units from the parent's centre).
  eng::RectTransform* MakeRect(eng::Component& parent, const std::string& name, eng::Vec2 pos,
                               eng::Vec2 size) {
    auto* go = engine.CreateObject(name);
    go->transform().SetParent(&parent.transform(), false);
    auto* rt = go->AddComponent<eng::RectTransform>();
    // The new rectangle's anchors meet at one point, the parent's centre, so the size delta is the
    // whole size.
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  eng::Image* MakeImage(eng::Component& parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size) {
    auto* rt = MakeRect(parent, name, pos, size);
    return rt->gameObject().AddComponent<eng::Image>();
  }
  // An image with a recorder on the same object. The label also names the object and prefixes the
  // lines it logs.
  PointerLog* MakeButton(eng::Component& parent, const std::string& label, eng::Vec2 pos, eng::Vec2 size) {
    auto* img = MakeImage(parent, label, pos, size);
    auto* log = img->gameObject().AddComponent<PointerLog>();
    log->label = label;
    return log;
  }
  // Screen point of a canvas-unit position on the centred 1920 x 1080 canvas.
  static eng::Vec2 Screen(eng::Vec2 canvasPos) { return canvasPos + eng::Vec2{960, 540}; }
  // Queues the event without handling it; nothing is delivered until the next engine frame. Phases
  // other than began, ended and canceled are sent as moves.
  void Finger(int id, eng::TouchPhase phase, eng::Vec2 canvasPos) {
    using T = eng::InputEvent::Type;
    T t = phase == eng::TouchPhase::Began      ? T::FingerDown
          : phase == eng::TouchPhase::Ended    ? T::FingerUp
          : phase == eng::TouchPhase::Canceled ? T::FingerCancel
                                               : T::FingerMove;
    // The canvas position 0, 100 becomes the screen point 960, 640, which holds for the fixture's
    // own 1920 x 1080 screen.
    input.Push(eng::InputEvent::Finger(t, id, Screen(canvasPos)));
  }
  // One finger pressing at `from`, moving through `path` (one frame each) and releasing at the end.
  void Gesture(eng::Vec2 from, std::vector<eng::Vec2> path) {
    Finger(1, eng::TouchPhase::Began, from);
    // Press, moves and release each get their own frame, so drag thresholds and speeds see
    // separate steps and not one jump.
    engine.Frame();
    eng::Vec2 last = from;
    for (eng::Vec2 p : path) {
      Finger(1, eng::TouchPhase::Moved, p);
      engine.Frame();
      last = p;
    }
    // Lifts at the last point reached, so an empty path gives a plain tap at `from`. The frame
    // after it means the release has been handled on return.
    Finger(1, eng::TouchPhase::Ended, last);
    engine.Frame();
  }
};

}  // namespace test
