#pragma once
// Shows `target` exactly while the device has no internet connection: checked when enabled and at
// every change of the connection while enabled. Nothing happens while target is empty.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShowIfNoInternetConnection : public eng::Component {
  ENG_TYPE(ShowIfNoInternetConnection, eng::Component)

  eng::Ref<eng::GameObject> target;

  void Fields(eng::FieldVisitor& v) { v("target", target); }

  void OnEnable() override;
  void OnDisable() override;
  void ShowOrHide();

 private:
  bool _subscribed = false;
};
