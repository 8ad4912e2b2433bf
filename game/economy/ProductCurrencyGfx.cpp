/*
 * Fills the amount into a translated pattern; without a localization service the pattern is empty,
 * and so is the text.
 */
#include "game/economy/ProductCurrencyGfx.h"

#include "engine/platform/Localization.h"

std::string ProductCurrencyGfx::ReplaceValue(std::string pattern, const std::string& value) {
  static const std::string KEY = "[VALUE]";
  // The search resumes after the inserted value, so a value that contains the key cannot loop
  // forever.
  for (size_t at = pattern.find(KEY); at != std::string::npos; at = pattern.find(KEY, at + value.size()))
    pattern.replace(at, KEY.size(), value);
  return pattern;
}

void ProductCurrencyGfx::OnStart() {
  if (!product || !text) return;
  const eng::Localization* service = eng::Localization::TryCurrent();
  const std::string pattern = service ? service->GetTranslation(AMOUNT_TERM) : std::string();
  text->SetText(ReplaceValue(pattern, std::to_string(product->GetGiveAmount())));
}
