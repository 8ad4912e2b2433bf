/*
 * Chooses between level badge, purchase button and owned look from the skin's collected state, its
 * ladder level and its product, in that order of precedence. Evaluate does the whole choice again
 * on each call, so a collection missed while disabled is caught up by the next enable. The badge
 * and the purchase button share the single reference _unlockButton.
 */
#include "game/progression/skins/Unlockable.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/upgrades/UnlockWithLevelButton.h"
#include "game/ui/LockedEffect.h"
#include "game/ui/buttons/purchase/OpenPurchaseButton.h"

void Unlockable::Fields(eng::FieldVisitor& v) {
  v("_skin", _skin);
  v("_ladder", _ladder);
  v("_levelButtonTemplate", _levelButtonTemplate);
  v("_purchaseButtonTemplate", _purchaseButtonTemplate);
  v("_unlockEffectTemplate", _unlockEffectTemplate);
  v("_lockedEffect", _lockedEffect);
}

void Unlockable::OnEnable() {
  if (_skin) _skin->OnCollected.Add(this, &Unlockable::Evaluate);
  Evaluate();
}

void Unlockable::OnDisable() {
  if (_skin) _skin->OnCollected.Remove(this, &Unlockable::Evaluate);
}

eng::GameObject* Unlockable::MakeUnder(eng::GameObject* templ) {
  if (!templ) return nullptr;
  eng::GameObject* made = eng::Instantiate(*templ, &gameObject().transform(), false);
  // Replaces the previous reference without destroying its object, so Evaluate calls this only
  // while _unlockButton is empty.
  _unlockButton.Reset(made);
  return made;
}

void Unlockable::Evaluate() {
  if (!_skin) return;
  // A zero-based ladder index, with -1 for no ladder or no granting level; the badge adds one, so
  // index 4 shows as level 5.
  const int level = _ladder ? _ladder->GetIndexThatUnlocksCharacter(_skin) : -1;
  const bool collected = _skin->IsCollected();
  if (level != -1 && !collected) {
    if (!_unlockButton)
      if (eng::GameObject* badge = MakeUnder(_levelButtonTemplate))
        if (auto* button = badge->GetComponent<UnlockWithLevelButton>()) button->SetLevel(level + 1);
    if (eng::GameObject* badge = _unlockButton.Get()) badge->SetActive(true);
    if (_lockedEffect) _lockedEffect->Lock();
    return;
  }
  // Also taken by an uncollected skin that has no ladder level and no product: its tile is shown
  // unlocked, without any button.
  if (collected || !_skin->product) {
    if (eng::GameObject* shown = _unlockButton.Get()) shown->SetActive(false);
    // Skin::Collect sets the new flag before it raises OnCollected, so the evaluation started by
    // that event already sees the skin as new and plays the effect.
    if (_skin->IsNew())
      PlayUnlockEffect();
    else if (_lockedEffect)
      _lockedEffect->Unlock();
    return;
  }
  if (eng::GameObject* shown = _unlockButton.Get()) {
    shown->SetActive(true);
    return;
  }
  if (eng::GameObject* made = MakeUnder(_purchaseButtonTemplate)) {
    if (auto* button = made->GetComponent<OpenPurchaseButton>()) button->SetProduct(_skin->product);
    made->SetActive(true);
  }
}

void Unlockable::PlayUnlockEffect() {
  if (_lockedEffect) _lockedEffect->Unlock();
  if (_unlockEffectTemplate) {
    eng::GameObject* effect = eng::Instantiate(*_unlockEffectTemplate, &gameObject().transform(), false);
    if (auto* particles = effect->GetComponentInChildren<eng::ParticleSystem>()) particles->Play();
    if (auto* sound = effect->GetComponentInChildren<eng::SoundSource>()) sound->Play();
  }
  // Clearing the flag is what makes the effect play once; it is cleared even when there is no
  // effect template.
  _skin->SetIsNew(false);
}
