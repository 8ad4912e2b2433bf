#pragma once
// The reward segment's chest: while the target is in reach and the chest in its territory it hops
// every 0.4 s of sensing time, from the ground only: back towards its favourite spot when farther
// than 5 units from it (lift drawn from 400..500), otherwise away from the target (lift 350). The
// first hop comes 0.2 s after it first senses the target.
#include "engine/core/Ref.h"
#include "game/fighters/enemies/AITemplate.h"

class AIChest : public AITemplate {
  ENG_TYPE(AIChest, AITemplate)

  static constexpr float HOP_INTERVAL = 0.4f;
  static constexpr float HOME_RANGE = 5;

  eng::Ref<eng::GameObject> favoritePos;  // empty: its start point

  void Fields(eng::FieldVisitor& v) {
    v("favoritePos", favoritePos);
  }

  float GetDeltaXToFavoritePos() const;
  float GetDistXToFavoritePos() const;
  float GetXDirectionToFavoritePos() const { return GetDeltaXToFavoritePos() < 0 ? -1.0f : 1.0f; }
  void MoveToFavovitePosition();

 protected:
  void UpdateWhileAlive() override;

 private:
  float _timeSinceLastBurst = 0.2f;
};
