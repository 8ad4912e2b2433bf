#pragma once
// A celebrated single-player game over: the default layer freezes for 0.3 s of this component's
// own pause-aware time while a star effect in the skin's contrast colour appears on the player, who
// it then keeps following; then the end sound plays. The component sits on a layer other than the
// default one, or the freeze would never end.
#include "engine/audio/SoundSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/endgame/EndGameHandlerSinglePlayer.h"

class HighscoreEffect : public EndGameHandlerSinglePlayer {
  ENG_TYPE(HighscoreEffect, EndGameHandlerSinglePlayer)

  static constexpr float FREEZE_TIME = 0.3f;

  eng::Ref<eng::GameObject> _effect;
  eng::Ref<eng::SoundSource> _endSound;

  void Fields(eng::FieldVisitor& v);

  void OnCelebrate() override;
  eng::GameObject* CreatedEffect() const { return _created.Get(); }

 private:
  eng::Routine PauseSequence(Player* player);
  eng::Ref<eng::GameObject> _created;
};
