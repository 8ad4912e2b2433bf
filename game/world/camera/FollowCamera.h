#pragma once
// Keeps its own camera's zoom (orthographic size x `orthographicSizeScale`) and, optionally, its
// drawing depth in step with `cameraToFollow`, every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class FollowCamera : public eng::Component {
  ENG_TYPE(FollowCamera, eng::Component)

  eng::Ref<eng::Camera> cameraToFollow;
  float orthographicSizeScale = 1;
  bool _matchDepth = false;

  void Fields(eng::FieldVisitor& v) {
    v("cameraToFollow", cameraToFollow);
    v("orthographicSizeScale", orthographicSizeScale);
    v("_matchDepth", _matchDepth);
  }

  void OnCreate() override { _camRef = gameObject().GetComponent<eng::Camera>(); }
  void OnUpdate() override;

 private:
  eng::Ref<eng::Camera> _camRef;
};
