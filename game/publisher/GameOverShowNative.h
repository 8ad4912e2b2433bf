#pragma once
// The frame of the game-over screen where the publisher's native ad would go: when the screen
// opens (the frame is enabled with it) it hands the frame's box, in screen pixels, to the ad manager (which shows no native ad in
// this game); when disabled it removes the ad again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GameOverShowNative : public eng::Component {
  ENG_TYPE(GameOverShowNative, eng::Component)

  static constexpr const char* UI_CAMERA = "CameraUI";
  static constexpr float MAX_WIDTH_PER_HEIGHT = 1.2f;

  bool test = false;
  void Fields(eng::FieldVisitor& v) { v("test", test); }

  void ShowNativeAd();
  // The frame becomes visible with its screen: that is when the screen has opened.
  void OnEnable() override { ShowNativeAd(); }
  void OnDisable() override;

  // The box handed to the ad: (x, y, width, height) in screen pixels, at most 1.2 x its height wide,
  // centred in the frame; zero when the object has no rectangle.
  struct Box {
    float x = 0, y = 0, width = 0, height = 0;
  };
  Box NativeBox() const;
};
