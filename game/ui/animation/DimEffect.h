#pragma once
// A full-screen dimming backdrop bound to UI states: while one of its states is active the image
// fades in to DIM_ALPHA, otherwise it fades out and is disabled once transparent (0.5 s, OutSine,
// both ways). A show during the fade-out stops it and brings the backdrop back.
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/framework/StateControllerConnection.h"

class DimEffect : public StateControllerConnection {
  ENG_TYPE(DimEffect, StateControllerConnection)

  static constexpr float DIM_ALPHA = 0.33f;
  static constexpr float FADE_TIME = 0.5f;

  eng::Ref<eng::Image> _image;

  void Fields(eng::FieldVisitor& v) { v("_image", _image); }

  // Disables the image at alpha 0, then starts the state connection.
  void OnStart() override;
  void Show() override;
  void Hide() override;
  // The end of the fade-out: the image is disabled.
  void OnHideComplete();

 private:
  void FadeTo(float alpha, bool thenDisable);
};
