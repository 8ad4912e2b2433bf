#pragma once
// What the boss says when it is introduced: a line for a first meeting, another once the player has
// fallen to a boss, in the player's language ("TRANSLATE", with the term in the debug log, when the
// line has no translation).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class BossIntroTexts;
class Stat;

class BossIntroSpeechBubble : public eng::Component {
  ENG_TYPE(BossIntroSpeechBubble, eng::Component)

  eng::Ref<eng::Text> speechBubbleText;
  BossIntroTexts* bossIntroText = nullptr;
  Stat* bossDeaths = nullptr;

  void Fields(eng::FieldVisitor& v);
  void OnStart() override;
};
