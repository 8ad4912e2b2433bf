/*
 * Creates the boss introduction on BossReached and pauses the game for it. `_shown` acts as the
 * lock: while it holds an introduction further events are ignored, and it reads null again once
 * that object is destroyed.
 */
#include "game/modes/breakers/BossIntroOpener.h"

#include "engine/core/Engine.h"
#include "game/framework/pause/PauseControls.h"
#include "game/modes/RulesIsland.h"

void BossIntroOpener::Fields(eng::FieldVisitor& v) {
  v("_rules", _rules);
  v("_bossIntro", _bossIntro);
  v("pauseControls", pauseControls);
}

void BossIntroOpener::OnStart() {
  if (!_rules) _rules.Reset(dynamic_cast<RulesIsland*>(GameRules::script()));
  if (RulesIsland* rules = _rules.Get()) {
    rules->BossReached.Add(this, &BossIntroOpener::OnBossReached);
    // Remembers the rules subscribed to, so OnDestroy finds them even if `_rules` is changed
    // later.
    _subscribed.Reset(rules);
  }
}

void BossIntroOpener::OnDestroy() {
  if (RulesIsland* rules = _subscribed.Get()) rules->BossReached.Remove(this, &BossIntroOpener::OnBossReached);
}

void BossIntroOpener::OnBossReached() {
  if (_shown || !_bossIntro) return;
  if (PauseControls* controls = pauseControls.Get()) controls->Pause();
  _shown.Reset(eng::Instantiate(*_bossIntro, &transform(), false));
  // With no introduction nothing else would resume the layers, so a failed creation undoes the
  // pause here.
  if (!_shown)
    if (PauseControls* controls = pauseControls.Get()) controls->Resume();
}
