#pragma once
// One hit burst: particles in the fighter's colour and a punch sound whose volume follows the hit.
// A fighter's push force owns one instance of its template, made on its first hit and moved to the
// contact point of every later one. The particles never play by themselves: only Fire plays them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/sound/RandomSound.h"

class HitEffect : public eng::Component {
  ENG_TYPE(HitEffect, eng::Component)

  float forceRatio = 1;  // 0..1: volume of the next punch sound
  eng::Color color = eng::Color::White();
  eng::Ref<RandomSound> _punchSound;
  eng::Ref<eng::ParticleSystem> _particles;

  void Fields(eng::FieldVisitor& v) {
    v("forceRatio", forceRatio);
    v("color", color);
    v("_punchSound", _punchSound);
    v("_particles", _particles);
  }

  // Gives the particles `color` as their start colour and takes away their play-on-creation.
  void OnStart() override;
  // One burst: the punch sound in place at volume forceRatio, then the particles. Safe before the
  // component has started (the push force fires its new instance in the frame it made it).
  void Fire();

 private:
  void Prepare();
  bool _prepared = false;
};
