#pragma once
// Switches its object's canvas on when created (canvases kept off while authoring).
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

class EnableOnPlay : public eng::Component {
  ENG_TYPE(EnableOnPlay, eng::Component)

  void OnCreate() override {
    if (eng::Canvas* canvas = gameObject().GetComponent<eng::Canvas>()) canvas->SetEnabled(true);
  }
};
