/*
 * Adds first and notifies second, so ScoreUpdate listeners read the new total.
 */
#include "game/modes/ScoreItem.h"

void ScoreItem::AddToScore(float add) {
  score += add;
  ScoreUpdate.Invoke();
}
