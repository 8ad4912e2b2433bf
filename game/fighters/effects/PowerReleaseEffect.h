#pragma once
// The burst of a released power move: it follows the player's movement object without turning with
// it (detached at the end of its first frame), and at every release turns against the aim, plays
// its sound, shakes the camera, plays "PowerPunchRelease3" on its animations and starts its
// particles. It goes when the player's fighter is destroyed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Creature;
class Player;
class RandomSound;
namespace eng {
class Animation;
class ParticleSystem;
}  // namespace eng

class PowerReleaseEffect : public eng::Component {
  ENG_TYPE(PowerReleaseEffect, eng::Component)

  static constexpr const char* RELEASE_CLIP = "PowerPunchRelease";
  static constexpr int RELEASE_CLIP_NUMBER = 3;

  eng::Ref<Player> player;
  std::vector<eng::Ref<eng::Animation>> animations;
  eng::Ref<RandomSound> sound;
  eng::Ref<eng::ParticleSystem> _particlesBurst;
  eng::Ref<eng::ParticleSystem> _particlesTrail;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnPowerMove();
  int Releases() const { return _releases; }

 private:
  void OnPlayerDestroyed(Creature* creature);
  eng::Routine DetachAtEndOfFrame();
  eng::Ref<Player> _subscribed;
  int _releases = 0;
};
