#pragma once
// Shows on a skin tile how the skin is obtained, every time it is enabled and whenever the skin is
// collected: a level badge (greyed tile) while a ladder level grants it and it is not collected;
// nothing (and the unlock effect once, when newly collected) when it is owned or not for sale; else
// the coin purchase button that opens the skin's price confirmation. The badge or button is made
// from its template on first need, under this object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BrumloSkin;
class LockedEffect;
class RewardLadder;

class Unlockable : public eng::Component {
  ENG_TYPE(Unlockable, eng::Component)

  BrumloSkin* _skin = nullptr;
  RewardLadder* _ladder = nullptr;
  eng::GameObject* _levelButtonTemplate = nullptr;     // an UnlockWithLevelButton
  eng::GameObject* _purchaseButtonTemplate = nullptr;  // an OpenPurchaseButton
  eng::GameObject* _unlockEffectTemplate = nullptr;    // a particle effect and a sound
  eng::Ref<LockedEffect> _lockedEffect;
  void Fields(eng::FieldVisitor& v);

  void OnEnable() override;
  void OnDisable() override;
  void Evaluate();
  eng::GameObject* UnlockButton() const { return _unlockButton.Get(); }

 private:
  eng::GameObject* MakeUnder(eng::GameObject* templ);
  void PlayUnlockEffect();
  eng::Ref<eng::GameObject> _unlockButton;
};
