#pragma once
// An overlay that scales in when it opens and finishes closing only when its scale-out clip ends.
// _anim holds the clips "OverlayScaleIn" and "OverlayScaleOut"; the latter's end event calls
// DoneCloseAnimation, which performs the base Close, so Closed is raised when the clip ends.
// Without _anim, or when a clip cannot play, it opens at full size and closes at once.
#include "engine/anim/Animation.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/overlays/Overlay.h"

class OverlayAnimated : public Overlay {
  ENG_TYPE(OverlayAnimated, Overlay)

  static constexpr const char* SCALE_IN = "OverlayScaleIn";
  static constexpr const char* SCALE_OUT = "OverlayScaleOut";

  eng::Ref<eng::Animation> _anim;
  eng::Ref<eng::RectTransform> _animContainer;

  void Fields(eng::FieldVisitor& v) {
    v("_anim", _anim);
    v("_animContainer", _animContainer);
  }
  static void Methods(eng::MethodTable<OverlayAnimated>& m) {
    m.Add("DoneCloseAnimation", &OverlayAnimated::DoneCloseAnimation);
  }

  // The base Open; then the scale-in clip plays, the container starting from scale 0.
  void Open() override;
  // Plays the scale-out clip and returns; the clip's end closes. At once without a clip.
  void Close() override;
  // The base Close. Called by the scale-out clip's end event.
  void DoneCloseAnimation();
};
