/*
 * Turns ScoreWasBeat into a deferred call of the virtual HighscoreBeat, which derived effects
 * override. Without an ExecutionManager the call is made directly.
 */
#include "game/modes/endgame/HighscoreBeatEffect.h"

#include "game/framework/ExecutionManager.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"

void HighscoreBeatEffect::Fields(eng::FieldVisitor& v) { v("rules", rules); }

void HighscoreBeatEffect::OnStart() {
  if (RulesSinglePlayerWithHighscore* r = rules.Get()) r->ScoreWasBeat.Add(this, &HighscoreBeatEffect::OnHighscoreBeat);
}

void HighscoreBeatEffect::OnDestroy() {
  if (RulesSinglePlayerWithHighscore* r = rules.Get()) r->ScoreWasBeat.Remove(this, &HighscoreBeatEffect::OnHighscoreBeat);
}

void HighscoreBeatEffect::OnHighscoreBeat() {
  // The queued call can outlive this component; the reference lets it notice that, where a
  // captured this would dangle.
  eng::Ref<HighscoreBeatEffect> self(this);
  if (ExecutionManager* queue = ExecutionManager::script())
    queue->ExecuteWhenReady([self] {
      if (self) self->HighscoreBeat();
    });
  else
    HighscoreBeat();
}
