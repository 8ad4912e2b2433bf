#pragma once
// Base of the screen-level messages that ToastManager keeps, at most one live toast per concrete
// type. A toast opens itself when it starts (its controller shows) and destroys itself once its
// controller reports hidden; on destruction it raises OnToastDestroy (when someone subscribed).
// A second toast of the same type does not open: the live one is Reset and takes its content
// (UpdateContent) instead.
//
// A controller that shows on start hides its elements instantly first and reports them hidden: it
// must start before the toast (come before it on the toast's object), or that report closes the
// toast as soon as it opens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/animation/UIAnimationController.h"

class OverlayToast : public eng::Component {
  ENG_TYPE(OverlayToast, eng::Component)

  static constexpr float READ_TIME_PER_WORD = 0.3f;

  eng::Event<OverlayToast*> OnToastDestroy;  // raised only with subscribers
  eng::Ref<UIAnimationController> animationController;

  void Fields(eng::FieldVisitor& v) { v("animationController", animationController); }
  static void Methods(eng::MethodTable<OverlayToast>& m) { m.Add("Close", &OverlayToast::Close); }

  // Opens, and destroys the toast once the controller reports hidden.
  void OnStart() override;
  void OnDestroy() override;

  // The controller's tweened show.
  virtual void Open();
  // The controller's tweened hide; the toast is destroyed when it completes.
  void Close();
  // Restarts the toast's presence for a repeated request: ResetAnimation in the base.
  virtual void Reset() { ResetAnimation(); }
  virtual void ResetAnimation() = 0;
  // Takes the content of another toast of the same type.
  virtual void UpdateContent(OverlayToast* toast) = 0;

  // 0.3 s per word; words are the pieces between spaces, carriage returns and line feeds, empty
  // pieces dropped.
  static float GetReadTimeForString(const std::string& sentence);
  void DestroyToast();
};
