/*
 * Writes the text only when both references are set; otherwise it stays as it was.
 */
#include "game/economy/ProductAmountText.h"

void ProductAmountText::OnStart() {
  if (product && text) text->SetText("x" + std::to_string(product->GetGiveAmount()));
}
