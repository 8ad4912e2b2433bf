/*
 * Connects two menu buttons to the publisher helpers, doing without the badge and click handling
 * when no manager exists.
 */
#include "game/publisher/ButtonMoreGame.h"

#include "engine/core/Log.h"
#include "game/publisher/RedPotManager.h"
#include "game/publisher/VindleUtils.h"

void ButtonMoreGame::OnEnable() {
  // This override replaces the base version, whose enable work must still run.
  UIButton::OnEnable();
  if (RedPotManager* manager = RedPotManager::Instance())
    if (red) red->SetActive(manager->BoolRedPodShow());
}

void ButtonMoreGame::ClickAction() {
  if (RedPotManager* manager = RedPotManager::Instance()) manager->OnClick(red.Get());
}

void PrivacyPolicyButton::ClickAction() {
  eng::Debug::Log("Privacy button clicked");
  VindleUtils::OpenPrivacyURL();
}
