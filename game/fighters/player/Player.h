#pragma once
// The player's fighter: a creature with its own score counter (added to its object when it is
// created), whose life and strength come from the upgrades when it is created
// (life = defence value, strength = attack step x 0.5 + 1, knocked back in proportion to every bit
// of life lost, regenerating), whose skin goes to its skin receivers when it starts, with a marker
// that shows where it reappears. Its death records the player's death cause with the event hub and
// gives a failure vibration.
#include <vector>

#include "engine/core/Ref.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/body/IHaveSkin.h"

class ArrowMovement;
class BrumloSkin;
class CharacterUpgrades;
class MoveToMarker;
class ScoreItem;

class Player : public Creature {
  ENG_TYPE(Player, Creature)

  eng::Ref<ArrowMovement> movement;
  // Added when the player is created (one already on the object is used instead); the score
  // displays and the rules follow it.
  eng::Ref<ScoreItem> scoreItem;
  BrumloSkin* skin = nullptr;  // set by the controller before the player starts
  eng::Ref<eng::GameObject> _moveToMarkerTemplate;
  CharacterUpgrades* upgrades = nullptr;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Resurect(eng::Vec2 pos, float time) override;
  void DispatchResurectDone() override;
  void Died(eng::Vec2 pos) override;

  MoveToMarker* GetMoveToMarker() const { return _moveToMarker.Get(); }

 private:
  eng::Ref<MoveToMarker> _moveToMarker;
  InterfaceList<IHaveSkin> _skinTargets;
};
