#pragma once
// A prop that glides once: from its start it is kinematic at the scene root and moves from where it
// stood by `distance` over `time` seconds of pause-aware physics steps, easing in and out, holding
// its rotation; then it rests. RestoreSettings gives the body back its type and parent.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class GameObject;
}

class SinkScript : public Pauseable {
  ENG_TYPE(SinkScript, Pauseable)

  eng::Vec2 _sinkFrom;
  float _rotation = 0;
  float time = 2;
  eng::Vec2 distance{0, 3};
  float _accumulatedTime = 0;
  eng::Ref<eng::GameObject> _parent;
  eng::RigidbodyType2D _type = eng::RigidbodyType2D::Dynamic;
  eng::Ref<eng::Rigidbody2D> _body;

  void Fields(eng::FieldVisitor& v) {
    v("time", time);
    v("distance", distance);
  }

  void OnStart() override;
  void FixedUpdateWithPause() override;
  // The glide's share done, 0..1, eased.
  float Progress() const;
  void RestoreSettings();
};
