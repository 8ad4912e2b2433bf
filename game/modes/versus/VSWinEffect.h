#pragma once
// The versus end: on game over it plays `_endSound` and runs the pause sequence for the winner
// (the versus rules' GetWinningPlayer): the default layer pauses, a WinEffect from `_effect`
// follows the winner with its stars in the winner's skin contrast colour, and after 0.3 s of this
// component's own time the default layer resumes. The effect stays on the winner.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/endgame/EndGameHandler.h"

namespace eng {
class GameObject;
class SoundSource;
}  // namespace eng

class VSWinEffect : public EndGameHandler {
  ENG_TYPE(VSWinEffect, EndGameHandler)

  eng::Ref<eng::GameObject> _effect;
  eng::Ref<eng::SoundSource> _endSound;

  void Fields(eng::FieldVisitor& v);

  void OnGameOver() override;
  eng::GameObject* CreatedEffect() const { return _created.Get(); }

 private:
  eng::Routine PauseSequence();
  eng::Ref<eng::GameObject> _created;
};
