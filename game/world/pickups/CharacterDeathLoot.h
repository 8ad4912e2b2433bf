#pragma once
// Loot a fighter pays out when it dies: the first Collectable on this object or below stays locked
// while the fighter lives; at its death the release clip plays and the loot collects itself (no
// collecting object). Once only: a resurrected fighter does not get its loot back.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/pause/Pauseable.h"

class Collectable;
class Creature;
namespace eng {
class Animation;
}

class CharacterDeathLoot : public Pauseable {
  ENG_TYPE(CharacterDeathLoot, Pauseable)

  eng::Ref<eng::Animation> _animation;  // plays its first clip at the release; may be empty

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;

  bool IsReleased() const { return _released; }

 private:
  void OnDead(Creature* creature, eng::Vec2 pos);
  eng::Routine Release();

  eng::Ref<Creature> _creature;
  eng::Ref<Collectable> _collectable;
  bool _released = false;
};
