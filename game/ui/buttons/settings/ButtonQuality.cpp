/*
 * Uses the switch's index directly as the quality manager's level, with no mapping between them.
 */
#include "game/ui/buttons/settings/ButtonQuality.h"

#include "game/framework/managers/QualityManager.h"

int ButtonQuality::GetStartState() {
  QualityManager* manager = QualityManager::script();
  // Without a manager, -1 keeps OnEnable from writing this start value.
  return manager ? manager->Level() : -1;
}

void ButtonQuality::OnStateChanged(int stateIndex) {
  ButtonSwitch::OnStateChanged(stateIndex);
  if (QualityManager* manager = QualityManager::script()) manager->SetLevel(stateIndex);
}
