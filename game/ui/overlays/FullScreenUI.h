#pragma once
// A full-screen canvas of which only the topmost is switched on: every enabled instance is listed
// (one list for all scenes of the run), and each change of the list switches the instance with the
// highest sorting index on and every other one off, with its sub-canvases and the objects listed in
// otherThingsToDisable. Ties in the index have no defined winner.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

class FullScreenUI : public eng::Component {
  ENG_TYPE(FullScreenUI, eng::Component)

  eng::Ref<eng::Canvas> _canvas;
  std::vector<eng::Ref<eng::GameObject>> otherThingsToDisable;
  void Fields(eng::FieldVisitor& v) {
    v("_canvas", _canvas);
    v("otherThingsToDisable", otherThingsToDisable);
  }

  void OnEnable() override;
  void OnDisable() override;

  static void Add(FullScreenUI* target);
  static void Remove(FullScreenUI* target);
  // The canvas's sorting-layer value times its sorting order (a product: a layer of value 0 gives 0
  // whatever the order). 0 without a canvas.
  static long long GetSortingIndex(const eng::Canvas* target);
  static void UpdateVisibility();
  // The listed instances, in list order.
  static std::vector<FullScreenUI*> Instances();

  // Switches _canvas, every canvas below the target (inactive ones included) and the objects of
  // otherThingsToDisable; an empty entry logs a warning.
  void ToogleCanvasAndSubCanvases(eng::Canvas* target, bool show);
  // Lists the object and sets it active exactly when _canvas is enabled.
  void AddOtherThingsToDisbale(eng::GameObject* object);
  void RemoveOtherThingsToDisbale(eng::GameObject* object);
  eng::Canvas* GetCanvas() const { return _canvas.Get(); }
};
