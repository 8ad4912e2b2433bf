#pragma once
// The loading pop-up shown while a rewarded video plays: the template "Vindle/PopLoading",
// instantiated on the first Show and reused until a scene change destroys it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PopLoading : public eng::Component {
  ENG_TYPE(PopLoading, eng::Component)

  static constexpr const char* TEMPLATE_PATH = "Vindle/PopLoading";

  // Instantiates the pop-up when none exists (a missing template is logged), then activates it.
  static void Show();
  // Deactivates the pop-up when one exists.
  static void Close();
  // Makes the pop-up follow VindleAdManager::LoadingPopup (shown true, closed false); once per run.
  static void Listen();

  static PopLoading* Instance() { return s_instance.Get(); }
  static eng::GameObject* Popup() { return s_popup.Get(); }

  void OnCreate() override { s_instance.Reset(this); }
  void OnDestroy() override {
    if (s_instance == this) s_instance.Reset();
  }

 private:
  static inline eng::Ref<PopLoading> s_instance;
  static inline eng::Ref<eng::GameObject> s_popup;
};

// Turns its object clockwise on screen by `speed` degrees every frame (per frame, not per second).
class Rotate : public eng::Component {
  ENG_TYPE(Rotate, eng::Component)

  float speed = 2;
  void Fields(eng::FieldVisitor& v) { v("speed", speed); }
  void OnUpdate() override;
};
