/*
 * Ties an object's active state to whether a skin is collected.
 */
#include "game/progression/skins/HideIfNotCollected.h"

#include "engine/core/GameObject.h"
#include "game/progression/skins/Skin.h"

void HideIfNotCollected::OnCreate() {
  if (!skin) return;
  // The subscription lasts until OnDestroy, so hiding the object in Evaluate does not end it.
  skin->OnCollected.Add(this, &HideIfNotCollected::Evaluate);
  Evaluate();
}

void HideIfNotCollected::OnDestroy() {
  if (skin) skin->OnCollected.Remove(this, &HideIfNotCollected::Evaluate);
}

void HideIfNotCollected::Evaluate() {
  gameObject().SetActive(skin->IsCollected());
}
