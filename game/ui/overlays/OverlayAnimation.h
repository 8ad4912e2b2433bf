#pragma once
// An animation of a screen started by one of its overlay's events: OPEN by Openened, CLOSE by
// Closed (so a close animation starts right before the overlay's object is deactivated or
// destroyed). Play raises OnAnimationStarted (after the sound), then runs the motion; the concrete
// animation raises OnAnimationComplete through AnimationComplete when it ends. Registers with the
// OverlayAnimationHandler on the overlay's object, when there is one.
#include "engine/audio/SoundSource.h"
#include "engine/core/Event.h"
#include "game/ui/overlays/OverlayEventSubscriber.h"

class OverlayAnimationHandler;

class OverlayAnimation : public OverlayEventSubscriber {
  ENG_TYPE(OverlayAnimation, OverlayEventSubscriber)

  enum class AnimationType { OPEN = 0, CLOSE = 1 };

  AnimationType animationType = AnimationType::OPEN;
  eng::Ref<OverlayAnimationHandler> _overlayAnimationHandler;
  eng::Ref<eng::SoundSource> _sound;
  eng::Event<OverlayAnimation*> OnAnimationStarted;
  eng::Event<OverlayAnimation*> OnAnimationComplete;

  void Fields(eng::FieldVisitor& v) {
    v("animationType", animationType);
    v("_sound", _sound);
  }
  static void Methods(eng::MethodTable<OverlayAnimation>& m) {
    m.Add("AnimationComplete", &OverlayAnimation::AnimationComplete);
  }

  void OnCreate() override;
  void Open(Overlay* opened) override;
  void Close(Overlay* closed) override;
  virtual void Play();
  // The motion itself.
  virtual void PlayAnimation() = 0;
  // Plays the sound when set, then raises OnAnimationStarted.
  void AnimationStarted();
  void AnimationComplete();
};

ENG_ENUM(OverlayAnimation::AnimationType, {"OPEN", 0}, {"CLOSE", 1})
