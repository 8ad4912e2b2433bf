/*
 * Adds the star effect, the freeze and the end sound to a celebrated game over. OnCelebrate starts
 * PauseSequence as a routine, since the freeze has to last over several frames, and plays the
 * sound without waiting for it to end.
 */
#include "game/modes/endgame/HighscoreEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/fighters/player/Player.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/world/effects/StarEffect.h"
#include "game/world/effects/WinEffect.h"

void HighscoreEffect::Fields(eng::FieldVisitor& v) {
  v("_effect", _effect);
  v("_endSound", _endSound);
}

void HighscoreEffect::OnCelebrate() {
  EndGameHandlerSinglePlayer::OnCelebrate();
  StartRoutine(PauseSequence(ThePlayer()));
  if (eng::SoundSource* sound = _endSound.Get()) sound->Play();
}

eng::Routine HighscoreEffect::PauseSequence(Player* player) {
  // The raw player pointer is used only before the co_await; after the wait it might no longer be
  // valid.
  if (player && _effect) {
    if (eng::GameObject* created = eng::Instantiate(*_effect, player->transform().position(), 0)) {
      _created.Reset(created);
      if (auto* effect = created->GetComponent<WinEffect>()) {
        // Without a skin the stars keep the colour of the effect's prefab.
        if (StarEffect* stars = effect->starEffect.Get(); stars && player->skin)
          stars->color = player->skin->GetContrastColor();
        effect->target.Reset(&player->gameObject());
      }
    }
  }
  co_await PauseDefaultLayerFor(FREEZE_TIME);
}
