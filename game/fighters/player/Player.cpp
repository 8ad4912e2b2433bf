/*
 * Prepares a fighter in two stages: creation sets up score, marker and push force, and the start
 * hands out the skin. Resurrection and death extend the base class's handling with the marker, a
 * movement reset, a death record and a vibration.
 */
#include "game/fighters/player/Player.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/enemies/MoveToMarker.h"
#include "game/fighters/body/PushForce.h"
#include "game/modes/ScoreItem.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/upgrades/CharacterUpgrades.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/publisher/BrumloEvent.h"

void Player::Fields(eng::FieldVisitor& v) {
  v("movement", movement);
  v("skin", skin);
  v("_moveToMarkerTemplate", _moveToMarkerTemplate);
  v("upgrades", upgrades);
}

void Player::OnCreate() {
  Creature::OnCreate();
  // One score per fighter: a copy of a live player (or a template that carries one) keeps its own.
  ScoreItem* own = gameObject().GetComponent<ScoreItem>();
  scoreItem.Reset(own ? own : gameObject().AddComponent<ScoreItem>());
  if (auto* t = _moveToMarkerTemplate.Get()) {
    eng::GameObject* marker = eng::Instantiate(*t);
    _moveToMarker.Reset(marker ? marker->GetComponent<MoveToMarker>() : nullptr);
  }
  _skinTargets.Collect(gameObject(), false);
  if (auto* push = pushForce.Get()) {
    // Without a defence upgrade the push force keeps the life it already has.
    if (upgrades && upgrades->defence) {
      push->SetLife(static_cast<float>(upgrades->defence->GetValue()));
    }
    const int attackStep = upgrades && upgrades->attack ? upgrades->attack->CurrStep() : 0;
    // Attack step 3 gives 3 x 0.5 + 1 = 2.5; step 0 or no upgrade gives 1, which leaves the
    // strength unscaled.
    push->stealStengthMultilplier = static_cast<float>(attackStep) * 0.5f + 1;
    if (upgrades && upgrades->getLucky) push->luck = std::clamp(upgrades->getLucky->GetValue(), 0.0f, 1.0f);
    push->onlyReceiveForceIfLifeRatioIsBelow = 1;
    push->canRegenerateStrength = true;
  }
}

void Player::OnStart() {
  Creature::OnStart();
  // Done at start and not at creation, because the controller assigns the skin once more after
  // cloning.
  _skinTargets.ForEach([this](IHaveSkin& s) { s.GiveSkin(skin); });
  if (auto* marker = _moveToMarker.Get()) marker->GiveSkin(skin);
}

void Player::OnDestroy() {
  Creature::OnDestroy();
  // The marker is an object of its own, instantiated in OnCreate, so it has to be destroyed
  // separately.
  if (auto* marker = _moveToMarker.Get()) eng::Destroy(&marker->gameObject());
}

void Player::Resurect(eng::Vec2 pos, float time) {
  Creature::Resurect(pos, time);
  if (auto* marker = _moveToMarker.Get()) marker->Mark(pos, time);
}

void Player::DispatchResurectDone() {
  // Movement is reset only after a real death, and before the base class announces that the
  // resurrection is done.
  if (wasDeadUponResurect)
    if (auto* m = movement.Get()) m->Reset();
  Creature::DispatchResurectDone();
}

void Player::Died(eng::Vec2 pos) {
  // Keeps a repeated call from recording the death and vibrating twice.
  if (hasDied) return;
  Creature::Died(pos);
  BrumloEvent::Instance()->RecordPlayerDeath();
  if (VibrationManager* vibration = VibrationManager::script()) vibration->VibrateFailure();
}
