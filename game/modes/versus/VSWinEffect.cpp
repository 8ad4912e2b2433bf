/*
 * Plays the end of a versus match: the sound first, then a routine that picks the winner, starts
 * the celebration and the effect, and pauses the default layer last. Without a winner the sound
 * and the pause still take place.
 */
#include "game/modes/versus/VSWinEffect.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/fighters/effects/PlayerAnimation.h"
#include "game/fighters/player/Player.h"
#include "game/modes/versus/RulesVersus.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/world/effects/StarEffect.h"
#include "game/world/effects/WinEffect.h"

void VSWinEffect::Fields(eng::FieldVisitor& v) {
  v("_effect", _effect);
  v("_endSound", _endSound);
}

void VSWinEffect::OnGameOver() {
  EndGameHandler::OnGameOver();
  if (eng::SoundSource* sound = _endSound.Get()) sound->Play();
  StartRoutine(PauseSequence());
}

eng::Routine VSWinEffect::PauseSequence() {
  auto* versus = dynamic_cast<RulesVersus*>(rules.Get());
  Player* winner = versus ? versus->GetWinningPlayer() : nullptr;
  if (winner)
    if (auto* animation = winner->gameObject().GetComponent<PlayerAnimation>()) animation->Celebrate();
  if (winner && _effect) {
    if (eng::GameObject* created = eng::Instantiate(*_effect, winner->transform().position(), 0)) {
      _created.Reset(created);
      if (auto* effect = created->GetComponent<WinEffect>()) {
        if (StarEffect* stars = effect->starEffect.Get(); stars && winner->skin)
          stars->color = winner->skin->GetContrastColor();
        effect->target.Reset(&winner->gameObject());
      }
    }
  }
  // Nothing above waits, so the celebration and the effect are set up before the pause begins.
  co_await PauseDefaultLayerFor(0.3f);
}
