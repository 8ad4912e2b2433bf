#pragma once
// A balloon on a string that pops, once, when an object of a _mask layer collides with it: counts
// _statBalloonsPopped, shakes the scene camera, plays its burst (detached so it stays in place) and
// sound, and lets go of its anchor and hides its sprite and string. The detached burst is destroyed
// with the balloon.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

class RandomSound;
class Stat;
namespace eng {
class ParticleSystem;
}

class PopBalloon : public eng::Component {
  ENG_TYPE(PopBalloon, eng::Component)

  eng::LayerMask _mask;
  eng::Ref<eng::ParticleSystem> _popEffect;
  eng::Ref<RandomSound> _popSound;
  eng::Ref<eng::GameObject> _rope;
  bool _wasPopped = false;
  Stat* _statBalloonsPopped = nullptr;

  void Fields(eng::FieldVisitor& v);

  void OnCollisionEnter(const eng::Collision2D& collision) override;
  void OnDestroy() override;

  // The pop itself (whatever hit it); a popped balloon pops no more.
  void ExplodeBalloon();
};
