/*
 * Drives one line of the overlay: the text is copied from textString once, in OnStart, so whoever
 * creates the line must set it before then.
 */
#include "game/modes/criteria/ConditionUIItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void ConditionUIItem::Fields(eng::FieldVisitor& v) {
  v("text", text);
  v("mark", mark);
  v("textString", textString);
}

void ConditionUIItem::OnStart() {
  if (eng::Text* t = text.Get()) t->SetText(textString);
  if (eng::GameObject* tick = mark.Get()) tick->SetActive(false);
}

void ConditionUIItem::Mark() {
  eng::GameObject* tick = mark.Get();
  if (!tick) return;
  // Each call picks a new angle, so marking a ticked line again only tilts it differently.
  tick->transform().SetLocalRotation(eng::Random::Range(-2.0f, 2.0f));
  tick->SetActive(true);
}
