/*
 * Adds its own OnChange subscription beside the base's, so one count change both shows or hides
 * the object and rewrites the text.
 */
#include "game/economy/boosters/BoosterVisualCount.h"

void BoosterVisualCount::OnStart() {
  BoosterVisual::OnStart();
  if (!upgrade || !upgrade->GetCountedObject()) return;
  upgrade->GetCountedObject()->OnChange.Add(this, &BoosterVisualCount::CountChanged);
  WriteCount();
}

void BoosterVisualCount::OnDestroy() {
  // The base hook removes the base's own subscriptions; only the text's is removed below.
  BoosterVisual::OnDestroy();
  if (upgrade && upgrade->GetCountedObject())
    upgrade->GetCountedObject()->OnChange.Remove(this, &BoosterVisualCount::CountChanged);
}

void BoosterVisualCount::WriteCount() {
  if (!_text || !upgrade || !upgrade->GetCountedObject()) return;
  _text->SetText(CountText(upgrade->GetCountedObject()->Amount()));
}
