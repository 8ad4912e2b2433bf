#pragma once
// A bundle of products given together, offered for availableForXSeconds from the first time the
// game asks about it (its persistent timer, id, starts then).
#include <string>
#include <vector>

#include "game/economy/Product.h"

class ProductPack : public Product {
  ENG_TYPE(ProductPack, Product)

  std::vector<Product*> products;
  int availableForXSeconds = 43200;
  std::string id;  // the pack's timer id
  void Fields(eng::FieldVisitor& v) {
    v("products", products);
    v("availableForXSeconds", availableForXSeconds);
    v("id", id);
  }

  // After the base purchase, gives every listed product for free, in order.
  bool Buy(bool giveForFree) override;
  // Seconds remain (availableForXSeconds - passed > 0).
  bool IsAvailable() override;
  // max(0, availableForXSeconds - passed).
  int GetSecondsToExpire();
};
