#pragma once
// The scene's full-screen flash: Flash plays the clip "ScreenFlash" (stopping every other clip of the
// player), which shows the container and, at its end, calls FlashDone to hide it again.
#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "game/framework/managers/StaticInstance.h"


class ScreenFlash : public StaticInstance<ScreenFlash> {
  ENG_TYPE(ScreenFlash, StaticInstance<ScreenFlash>)

  static constexpr const char* CLIP = "ScreenFlash";

  eng::Ref<eng::Animation> _animation;
  eng::Ref<eng::GameObject> _container;

  void Fields(eng::FieldVisitor& v) {
    v("_animation", _animation);
    v("_container", _container);
  }
  static void Methods(eng::MethodTable<ScreenFlash>& m) {
    m.Add("Flash", &ScreenFlash::Flash);
    m.Add("FlashDone", &ScreenFlash::FlashDone);
  }

  void Flash();
  void FlashDone();
};
