/*
 * Writes the stat's amount once at start, formatted as coins.
 */
#include "game/ui/UIStatText.h"

#include "game/framework/StringUtils.h"

void UIStatText::OnStart() {
  if (text && stat) text->SetText(Tarnwick::Utils::StringUtils::FormatAsCoins(stat->Amount()));
}
