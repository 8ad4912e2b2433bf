#pragma once
// A scrolling pattern: moves the texture offset of its image (an Image, or a vector picture drawn
// as a repeated pattern) by _speed (in pattern repeats per second) times _speedMultiplier every
// frame. Every enable starts a speed burst: for 1.25 s the multiplier eases from 4.5 down to 0.5
// (InOutQuad of the time left), where it stays until the next enable. The offset belongs to the
// image alone, so scrolling one image never moves another that shares its picture.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

class UVScrollEffect : public eng::Component {
  ENG_TYPE(UVScrollEffect, eng::Component)

  static constexpr float BURST_TIME = 1.25f;
  static constexpr float RESTING_MULTIPLIER = 0.5f;
  static constexpr float BURST_EXTRA = 4;

  eng::Vec2 _speed{0.5f, 0};
  eng::Ref<eng::Graphic> _image;  // empty: the graphic on this object
  float _speedMultiplier = RESTING_MULTIPLIER;
  float _scrollX = 0;
  float _scrollY = 0;

  void Fields(eng::FieldVisitor& v) {
    v("_speed", _speed);
    v("_image", _image);
    v("_speedMultiplier", _speedMultiplier);
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  // Starts the speed burst again (stopping a running one).
  void Fast();
  // The multiplier with `timeLeft` of the burst to go.
  static float BurstMultiplier(float timeLeft);

 private:
  eng::Routine Burst();
  eng::RoutineHandle _routine;
};
