/*
 * Keeps a UI text in step with an amount through the object's OnChange event.
 */
#include "game/economy/CountedObjectText.h"

void CountedObjectText::OnEnable() {
  if (!countedObject) return;
  countedObject->OnChange.Add(this, &CountedObjectText::Changed);
  // Catches up on changes made while the text was not subscribed.
  Refresh();
}

void CountedObjectText::OnDisable() {
  if (countedObject) countedObject->OnChange.Remove(this, &CountedObjectText::Changed);
}

void CountedObjectText::Refresh() {
  if (!countedObject || !text) return;
  text->SetText(std::to_string(CountedObject::SaturatingAdd(countedObject->Amount(), addAmount)) + suffix);
}
