#pragma once
// Shows a booster product's give amount as "x" + amount (x3), once, when it starts.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/economy/ProductBooster.h"

class ProductAmountText : public eng::Component {
  ENG_TYPE(ProductAmountText, eng::Component)

  ProductBooster* product = nullptr;
  eng::Ref<eng::Text> text;
  void Fields(eng::FieldVisitor& v) {
    v("product", product);
    v("text", text);
  }

  void OnStart() override;
};
