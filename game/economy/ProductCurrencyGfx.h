#pragma once
// Shows a currency product's give amount through the term "General/AmountCoins", with "[VALUE]"
// replaced by the amount, once, when it starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/economy/ProductCurrency.h"

class ProductCurrencyGfx : public eng::Component {
  ENG_TYPE(ProductCurrencyGfx, eng::Component)

  static constexpr const char* AMOUNT_TERM = "General/AmountCoins";

  ProductCurrency* product = nullptr;
  eng::Ref<eng::Text> text;
  void Fields(eng::FieldVisitor& v) {
    v("product", product);
    v("text", text);
  }

  void OnStart() override;
  // Every "[VALUE]" in `pattern` replaced by `value`.
  static std::string ReplaceValue(std::string pattern, const std::string& value);
};
