/*
 * Writes the ladder's 1-based level into a localized label. ReadTemplate keeps the authored term
 * and refreshes its translation, and Format then fills in the level. That order matters:
 * formatting first would write an empty text over the authored one before it was saved. Enabling,
 * starting and language changes run both steps, while a claim only needs Format.
 */
#include "game/progression/rewards/LadderLevelText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/publisher/BrumloEvent.h"

void LadderLevelText::OnEnable() {
  ReadTemplate();
  Format();
}

void LadderLevelText::OnStart() {
  // Without a ladder nothing is subscribed or registered, and Format leaves the label as authored.
  if (!ladder) {
    eng::Debug::LogWarning(gameObject().name + ": LadderLevelText without a ladder shows nothing");
    return;
  }
  ladder->ClaimedRewards.Add(this, &LadderLevelText::Format);
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
  ReadTemplate();
  Format();
}

void LadderLevelText::OnDestroy() {
  // Asks for an existing instance first, since the manager may already be gone at shutdown.
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
  if (!ladder) return;
  ladder->Changed.Remove(this);
  ladder->ClaimedRewards.Remove(this);
}

void LadderLevelText::Translate() {
  ReadTemplate();
  Format();
}

void LadderLevelText::ReadTemplate() {
  if (!text) return;
  // Read only once: after the first Format the label holds a finished text such as "Level 5",
  // which is neither a term nor a template.
  if (!_term) _term = text->text();
  const eng::Localization* localization = eng::Localization::TryCurrent();
  const std::string translated = localization ? localization->GetTranslation(*_term) : std::string();
  // An empty translation falls back to the term itself, which is how a plain template works
  // without a localization entry.
  _originalText = translated.empty() ? *_term : translated;
}

void LadderLevelText::Format() {
  if (!ladder || !text) return;
  // Index is 0-based: index 4 shows level 5, and the event hub receives the same 5.
  const int level = ladder->Index() + 1;
  BrumloEvent::Instance()->level = level;
  text->SetText(Tarnwick::Utils::StringUtils::ReplaceAll(_originalText, "[VALUE]", std::to_string(level)));
}

void LadderLevelText::Fields(eng::FieldVisitor& v) {
  v("text", text);
}
