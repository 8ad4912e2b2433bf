#pragma once
// The sounds of a coin's collect animation, played in place by its key-frame events.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/sound/RandomSound.h"

class CoinCollectAnimation : public eng::Component {
  ENG_TYPE(CoinCollectAnimation, eng::Component)

  eng::Ref<RandomSound> _coinSound;
  eng::Ref<RandomSound> _flySound;

  void Fields(eng::FieldVisitor& v) {
    v("_coinSound", _coinSound);
    v("_flySound", _flySound);
  }
  static void Methods(eng::MethodTable<CoinCollectAnimation>& m) {
    m.Add("PlayCoinSound", &CoinCollectAnimation::PlayCoinSound);
    m.Add("PlayFlySound", &CoinCollectAnimation::PlayFlySound);
  }

  // Each plays its sound in place; an empty field plays nothing.
  void PlayCoinSound();
  void PlayFlySound();
};
