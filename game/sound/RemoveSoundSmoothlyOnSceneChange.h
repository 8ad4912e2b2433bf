#pragma once
// Keeps a sound playing into the next scene and fades it out there: when it starts it detaches its
// object and keeps it across scene loads; the next scene load starts a fade of the same object's
// source to 0 over _fadeTime seconds (eased by _curve; linear when it has no keys), and the object is
// destroyed when the fade ends.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class RemoveSoundSmoothlyOnSceneChange : public eng::Component {
  ENG_TYPE(RemoveSoundSmoothlyOnSceneChange, eng::Component)

  float _fadeTime = 2.5f;
  eng::AnimationCurve _curve;
  bool _isFadingOut = false;
  bool _hasStartRun = false;

  void Fields(eng::FieldVisitor& v) {
    v("_fadeTime", _fadeTime);
    v("_curve", _curve);
  }

  // Starts the fade-out, once.
  void Remove();

  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(eng::Scene* scene, eng::LoadSceneMode mode);
};
