#pragma once
// The second boss: leaps at the target once it has stood on the ground a moment, sends out
// shockwaves that push everything around it, and lobs bombs armed against the shockwave's layers.
// Its moves are called by its clips through key-frame events.
#include "engine/physics/LayerMask.h"
#include "game/fighters/enemies/AITemplateBoss.h"

class Bomb;
namespace eng {
class Animation;
class ParticleSystem;
class SoundSource;
}  // namespace eng

class AIBoss2 : public AITemplateBoss {
  ENG_TYPE(AIBoss2, AITemplateBoss)

  static constexpr float SHOCKWAVE_STRENGTH = 1500;
  static constexpr float SHOCKWAVE_RADIUS = 20;

  eng::LayerMask _shockwaveLayer;
  eng::Ref<eng::GameObject> _shockwaveContainer;
  eng::Ref<eng::Animation> _animationShockwave;
  eng::Ref<eng::ParticleSystem> _particlesShockwave;
  eng::Ref<eng::SoundSource> _shockwaveSound;
  Bomb* bomb = nullptr;  // the thrown bomb's template

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<AIBoss2>& m);
  void ValidateContent(eng::ContentIssues& issues) override;

  void OnStart() override;
  void OnDestroy() override;

  // ---- moves ----
  void Charge1();
  void Shockwave1();
  void ThrowABomb();

  void Shockwave(float strength, float radius);
};
