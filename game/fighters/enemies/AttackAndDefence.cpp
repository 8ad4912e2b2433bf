/*
 * Shows a fighter's level and remaining strength, fed by the PushForce found among its parents.
 * Creation finds it and subscribes, start writes the level text and the first bar value, and later
 * life events refresh the display or add a pop-up with the lost amount. Death hides the whole
 * object, and Revert brings it back.
 */
#include "game/fighters/enemies/AttackAndDefence.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/enemies/AITemplateBoss.h"
#include "game/world/effects/LevelHitFeedback.h"
#include "game/world/effects/LevelHitFeedbackWithText.h"

void AttackAndDefence::Fields(eng::FieldVisitor& v) {
  v("_textAttack", _textAttack);
  v("_barStrength", _barStrength);
}

void AttackAndDefence::OnCreate() {
  Pauseable::OnCreate();
  PushForce* push = GetComponentInParent<PushForce>();
  // Without a PushForce nothing is subscribed, and the text and bar keep their content.
  if (!push) return;
  _pushForce.Reset(push);
  push->LifeChanged.Add(this, &AttackAndDefence::OnLifeChanged);
  push->LifeLost.Add(this, &AttackAndDefence::OnLifeLost);
  // A fighter that can regenerate strength keeps its display when life runs out, since the bar may
  // fill again.
  if (!push->canRegenerateStrength) push->NoLife.Add(this, &AttackAndDefence::OnNoLife);
}

void AttackAndDefence::OnStart() {
  Pauseable::OnStart();
  if (_textAttack && _pushForce) _textAttack->SetText("LVL " + std::to_string(ShownLevel()));
  // Events report only later changes, so the first value is set here.
  UpdateBar();
}

int AttackAndDefence::ShownLevel() const {
  const PushForce* push = _pushForce.Get();
  if (!push) return 0;
  // A boss's strength grows by only 1/30 per level, so the level read back from it would show 1 for
  // a level-5 boss: a boss shows its own level.
  if (const auto* boss = push->gameObject().GetComponent<AITemplateBoss>()) return boss->level;
  return push->GetEnemyLevel();
}

void AttackAndDefence::OnDestroy() {
  Pauseable::OnDestroy();
  if (PushForce* push = _pushForce.Get()) {
    push->LifeChanged.Remove(this, &AttackAndDefence::OnLifeChanged);
    push->LifeLost.Remove(this, &AttackAndDefence::OnLifeLost);
    push->NoLife.Remove(this, &AttackAndDefence::OnNoLife);
  }
}

void AttackAndDefence::UpdateBar() {
  if (_barStrength && _pushForce) _barStrength->SetFillAmount(_pushForce->GetLifeRatioRaw());
}

void AttackAndDefence::OnLifeLost(float, float amount) {
  LevelHitFeedback* feedback = LevelHitFeedback::script();
  if (!feedback || !feedback->gfxStrengthLost) return;
  auto* popUp = dynamic_cast<LevelHitFeedbackWithText*>(feedback->Add(feedback->gfxStrengthLost.Get(), {0, 0.7f, 0}));
  if (!popUp) return;
  // Rounds to a whole number, so a loss of 12.6 shows as "-13".
  popUp->SetText("-" + std::to_string(static_cast<long long>(std::nearbyint(amount))));
  // As a child of this display, the pop-up moves along with it.
  popUp->transform().SetParent(&transform(), false);
}

void AttackAndDefence::OnNoLife() { gameObject().SetActive(false); }

void AttackAndDefence::Died(Creature*, eng::Vec2) { gameObject().SetActive(false); }

void AttackAndDefence::Revert() {
  // The bar is filled before the object is shown again, so the old value does not reappear.
  if (_barStrength) _barStrength->SetFillAmount(1);
  gameObject().SetActive(true);
}
