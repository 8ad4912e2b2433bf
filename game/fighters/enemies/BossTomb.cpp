/*
 * Looks up a boss-kill count once at start, going from the segment through its rules to the
 * world's statistic, and writes it as text.
 */
#include "game/fighters/enemies/BossTomb.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "game/modes/RulesIsland.h"
#include "game/modes/Stat.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/World.h"

void BossTomb::Fields(eng::FieldVisitor& v) {
  v("segment", segment);
  v("textKills", textKills);
}

void BossTomb::OnStart() {
  float kills = 0;
  const LevelSegment* s = segment ? segment.Get() : gameObject().GetComponentInParent<LevelSegment>(true);
  // Rules of another kind give null here, and a gap anywhere in the chain leaves kills at 0.
  const auto* rules = s ? dynamic_cast<const RulesIsland*>(s->rules.Get()) : nullptr;
  if (rules && rules->world && rules->world->statThisBossKills) kills = rules->world->statThisBossKills->GetAmount();
  if (eng::TextRenderer* text = textKills.Get()) text->text = FormatKills(kills);
}

std::string BossTomb::FormatKills(float amount) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
  // to_chars writes no terminating zero, so result.ptr marks the end: 12 becomes "12" and 2.5
  // becomes "2.5".
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
}
