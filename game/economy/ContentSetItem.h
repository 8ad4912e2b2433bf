#pragma once
// One item of a content set: a random amount, in [minGiven, maxGiven), of one or more currencies.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

class Currency;
class CountedObjectGraphics;

class ContentSetItem {
 public:
  // One drawn entry: an amount of a currency.
  struct ContentItem {
    ContentItem() = default;
    ContentItem(int amountGiven, Currency* rewarded) : amount(amountGiven), reward(rewarded) {}
    int amount = 0;
    Currency* reward = nullptr;
    // The reward's graphics, asked of the graphics manager on the first read and kept.
    CountedObjectGraphics* graphics();
    void SetGraphics(CountedObjectGraphics* value) { _graphics = value; }

   private:
    CountedObjectGraphics* _graphics = nullptr;
    bool _graphicsAsked = false;
  };

  int minGiven = 0;
  int maxGiven = 0;

  virtual ~ContentSetItem() = default;
  void Fields(eng::FieldVisitor& v) {
    v("minGiven", minGiven);
    v("maxGiven", maxGiven);
  }

  virtual std::vector<ContentItem> GetContentItems() = 0;
  // The item's icon (an image path); empty when there is none.
  virtual std::string GetIcon() = 0;
  // A random integer in [minGiven, maxGiven) from the engine's shared random source.
  int GetRandomAmount() const;
};
