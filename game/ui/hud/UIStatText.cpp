/*
 * Writes the amount once, and only when both references are set.
 */
#include "game/ui/hud/UIStatText.h"

#include "game/framework/utils/StringUtils.h"

void UIStatText::OnStart() {
  if (text && stat) text->SetText(Tarnwick::Utils::StringUtils::FormatAsCoins(stat->Amount()));
}
