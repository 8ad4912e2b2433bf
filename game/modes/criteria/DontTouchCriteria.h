#pragma once
// The player must not touch any object of `dontTouchList`: a standing criterion, holding from its
// start and failing at the first contact between the player's fighter and a listed object (or one
// below it), seen as a push between the two in either direction.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/modes/criteria/Criteria.h"

class PlayerController;
class PushForce;

class DontTouchCriteria : public Criteria {
  ENG_TYPE(DontTouchCriteria, Criteria)

  eng::Ref<PlayerController> playerController;
  std::vector<eng::Ref<eng::GameObject>> dontTouchList;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  bool IsStanding() const override { return true; }
  bool WasTouched() const { return _touched; }

 private:
  void OnPlayerPushed(float angle, eng::Vec2 velocity, float force, float ratio, eng::GameObject* pusher);
  void OnListedPushed(float angle, eng::Vec2 velocity, float force, float ratio, eng::GameObject* pusher);
  bool IsListed(const eng::GameObject* object) const;
  void Touched();

  eng::Ref<eng::GameObject> _playerObject;
  eng::Ref<PushForce> _playerPush;
  std::vector<eng::Ref<PushForce>> _listedPushes;
  bool _touched = false;
};
