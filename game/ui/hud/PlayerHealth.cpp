/*
 * Keeps a life text and a bar in step with one fighter. Follow finds the fighter's PushForce and
 * Creature and hooks their events; life changes, death, resurrection and language changes then all
 * end in UpdateLife, which reads the state afresh. Follow runs on creation and again on start, and
 * `_followed` stops the second run from adding the handlers twice.
 */
#include "game/ui/hud/PlayerHealth.h"

#include <cmath>

#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/body/PushForce.h"
#include "engine/platform/Localization.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/framework/utils/StringUtils.h"

void PlayerHealth::Follow() {
  if (_followed) return;
  if (!_pushForce)
    if (PlayerController* controller = PlayerController::script())
      if (Player* p = controller->GetPlayer())
        _pushForce = p->pushForce ? p->pushForce : eng::Ref<PushForce>(p->GetComponent<PushForce>());
  if (PushForce* force = _pushForce.Get()) {
    force->LifeChanged.Add(this, &PlayerHealth::UpdateLife);
    _followed = _pushForce;
    // The creature is optional: without one the readout follows life changes alone.
    if (Creature* creature = force->gameObject().GetComponent<Creature>()) {
      creature->OnDead.Add(this, &PlayerHealth::OnFighterDead);
      creature->ResurectDone.Add(this, &PlayerHealth::UpdateLife);
      _creature.Reset(creature);
    }
  }
}

void PlayerHealth::OnCreate() {
  Follow();
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
}

void PlayerHealth::OnStart() {
  Follow();
  UpdateLife();
}

void PlayerHealth::OnDestroy() {
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
  if (PushForce* force = _followed.Get()) force->LifeChanged.Remove(this, &PlayerHealth::UpdateLife);
  if (Creature* creature = _creature.Get()) {
    creature->OnDead.Remove(this, &PlayerHealth::OnFighterDead);
    creature->ResurectDone.Remove(this, &PlayerHealth::UpdateLife);
  }
}

void PlayerHealth::UpdateLife() {
  const PushForce* force = _followed.Get();
  if (!force) return;
  const Creature* creature = _creature.Get();
  float life = creature && creature->HasDied() ? 0.0f : force->GetLife();
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  double shown = std::nearbyint(static_cast<double>(life));
  // Casting NaN, infinity or a value beyond the range of long long would be undefined, so anything
  // not finite or past 1e15 reads 0. Ordinary values pass: 62.5 has become 62, and 63.5 has become
  // 64.
  if (!std::isfinite(shown) || std::fabs(shown) > 1e15) shown = 0;
  if (_textAttack) _textAttack->SetText(LifeText(static_cast<long long>(shown)));
  // Uses the unrounded life: 25 of 100 fills 0.25. A full life of 0 or less gives an empty bar
  // instead of a division by zero.
  if (_barStrength)
    _barStrength->SetFillAmount(force->GetFullLife() > 0 ? life / force->GetFullLife() : 0.0f);
}

std::string PlayerHealth::LifeText(long long life) {
  const eng::Localization* texts = eng::Localization::TryCurrent();
  std::string format = texts ? texts->GetTranslation(LIFE_TERM) : std::string();
  if (format.empty()) format = "[VALUE] HP";
  return Tarnwick::Utils::StringUtils::ReplaceAll(format, "[VALUE]", std::to_string(life));
}
