#pragma once
// A cover drawn by a TransitionLayer: Show covers and Hide reveals over animationTime with an
// in-out quadratic ease, then raise onShown / onHidden. A request during the other one starts from
// the current ratio, and the cancelled one raises nothing.
#include "engine/core/Ref.h"
#include "game/framework/Transition.h"
#include "game/framework/TransitionLayer.h"

class TransitionCover : public Transition {
  ENG_TYPE(TransitionCover, Transition)

  eng::Ref<TransitionLayer> _layer;

  void Fields(eng::FieldVisitor& v) { v("_layer", _layer); }

  void Show() override;
  void Hide() override;
  TransitionLayer* GetLayer() const { return _layer.Get(); }
};
