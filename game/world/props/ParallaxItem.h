#pragma once
// A background layer that follows the camera driver by a fraction of the camera's travel since the
// driver started: 1 follows fully, 0 stays put; each axis can be switched off. Every frame, not
// pause-aware; without a camera driver it stays where it is.
#include "engine/core/Component.h"

class ParallaxItem : public eng::Component {
  ENG_TYPE(ParallaxItem, eng::Component)

  float _value = 1;
  bool _applyX = true;
  bool _applyY = false;

  void Fields(eng::FieldVisitor& v) {
    v("_value", _value);
    v("_applyX", _applyX);
    v("_applyY", _applyY);
  }

  void OnStart() override;
  void OnUpdate() override;

  // The camera's current position minus its starting position; (0, 0) before the first frame.
  eng::Vec2 GetOffsetPosition() const;

 private:
  bool _hasCamera = false;
  eng::Vec2 _cameraStartPosition;
  eng::Vec2 _startPosition;
  eng::Vec2 _offset;
};
