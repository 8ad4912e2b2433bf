/*
 * Runs a two-phase clock in UpdateWhileAlive: _modeTime counts up, and a finished phase takes its
 * own length off and flips _mode. The end of a moving phase calls the move at index _attacks, and
 * the moves themselves set the next index.
 */
#include "game/fighters/enemies/AIBoss5.h"

#include "game/fighters/enemies/BossSpringPunch.h"

void AIBoss5::Fields(eng::FieldVisitor& v) {
  v("_modeTime", _modeTime);
  v("_attacks", _attacks);
  v("_springBoxingGlove", _springBoxingGlove);
  v("_mode", _mode);
}

void AIBoss5::Methods(eng::MethodTable<AIBoss5>& m) {
  // Registers under the same strings the cycle calls by; a new entry in MOVES needs its own Add
  // here.
  m.Add(MOVES[0], &AIBoss5::FireGlove);
  m.Add(MOVES[1], &AIBoss5::Lunge);
}

void AIBoss5::ValidateContent(eng::ContentIssues& issues) {
  AITemplateBoss::ValidateContent(issues);
  if (!_springBoxingGlove) issues.Report("_springBoxingGlove", "expected the boss's spring glove");
}

void AIBoss5::OnStart() { AITemplateBoss::OnStart(); }

void AIBoss5::OnDestroy() { AITemplateBoss::OnDestroy(); }

void AIBoss5::Died(eng::Vec2 pos) {
  AITemplateBoss::Died(pos);
  if (BossSpringPunch* glove = _springBoxingGlove.Get()) glove->Stop();
}

void AIBoss5::FireGlove() {
  _attacks = 1;
  if (BossSpringPunch* glove = _springBoxingGlove.Get()) glove->Fire();
}

void AIBoss5::Lunge() {
  if (!Grounded()) return;
  _attacks = 0;
  AddOwnForce({GetXDirectionToTarget() * 2500, 400});
}

void AIBoss5::UpdateWhileAlive() {
  AITemplateBoss::UpdateWhileAlive();
  GroundingForce(80);
  StayOnLand(600, 0.1f, true);
  if (_mode == Mode::Moving) {
    _modeTime += deltaTime;
    // Runs on every update past 0.25 s, but the flag in ReadyToAttack lets only the first call
    // through until DoneAttacking clears it.
    if (_modeTime > ANNOUNCE_TIME) ReadyToAttack();
    if (_modeTime > MOVING_TIME) {
      // Subtracting instead of zeroing keeps the overshoot: 1.03 s leaves 0.03 s for the next
      // phase.
      _modeTime -= MOVING_TIME;
      // An index outside the table falls back to move 0; a negative one turns huge in the cast and
      // fails the same test.
      const size_t move = static_cast<size_t>(_attacks) < MOVES.size() ? static_cast<size_t>(_attacks) : 0;
      eng::CallMethod(*this, MOVES[move]);
      _mode = Mode::Waiting;
      DoneAttacking();
    }
  }
  if (_mode == Mode::Waiting) {
    _modeTime += deltaTime;
    StayOnLand(800, 0.1f, true);
    if (_modeTime > WAITING_TIME) {
      _modeTime -= WAITING_TIME;
      _mode = Mode::Moving;
    }
  }
}
