/*
 * Compares the active settings by pointer with the list at creation; with no manager, no active
 * settings or an empty list, the object is destroyed.
 */
#include "game/ui/ShowIfUseTheseSettings.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/framework/managers/SettingsManager.h"

void ShowIfUseTheseSettings::OnCreate() {
  const SettingsManager* manager = SettingsManager::script();
  const TarnwickSettings* active = manager ? manager->GetSettings() : nullptr;
  const bool listed = active && std::find(_settings.begin(), _settings.end(), active) != _settings.end();
  if (!listed) eng::Destroy(&gameObject());
}
