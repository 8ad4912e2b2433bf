#pragma once
// Base of the score readouts: follows one player's ScoreItem and runs UpdateToScore on every score
// change. The subscription is made once (re-made on start), moved by SetPlayer and removed on destroy.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Player;
class ScoreItem;

class ScoreUpdater : public eng::Component {
  ENG_TYPE(ScoreUpdater, eng::Component)

  eng::Ref<Player> player;

  void Fields(eng::FieldVisitor& v) { v("player", player); }

  void OnStart() override;
  void OnDestroy() override;
  // Ignored for nullptr; otherwise moves the subscription from the old player to `newPlayer`.
  virtual void SetPlayer(Player* newPlayer);
  virtual void UpdateToScore() {}
  Player* GetPlayer() const { return player.Get(); }

 protected:
  static ScoreItem* ScoreOf(Player* p);
  void Subscribe();
  void Unsubscribe();
};
