#pragma once
// A counter of one currency in a text. Without `countFromZero` it shows the full amount; with it, the
// amount earned since counting started (spending below the start re-bases the count to 0). With
// `_hideIfZero` its object is active exactly while the amount is not 0. With `text` the number
// replaces every "[COINS]" of it.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/CountedObject.h"

class CurrencyUIUpdater : public eng::Component {
  ENG_TYPE(CurrencyUIUpdater, eng::Component)

  CountedObject* currency = nullptr;
  eng::Ref<eng::Text> textComponent;
  eng::Ref<eng::Image> imageComponent;
  bool startCountOnStart = true;
  std::string text;
  bool countFromZero = false;
  bool _hideIfZero = false;

  void Fields(eng::FieldVisitor& v) {
    v("currency", currency);
    v("textComponent", textComponent);
    v("imageComponent", imageComponent);
    v("startCountOnStart", startCountOnStart);
    v("text", text);
    v("countFromZero", countFromZero);
    v("_hideIfZero", _hideIfZero);
  }

  void OnStart() override;
  void OnDestroy() override;

  // Shows the amount, follows the currency's changes (once, however often called), takes the base
  // when counting from zero, gives the icon its sprite and colour, and refreshes.
  void StartCounting();
  // The value the count starts from: the currency's current amount.
  virtual int GetZeroCoinCountValue();
  virtual void UpdateText(CountedObject* countedObject);

 private:
  int32_t _startCurrencyAmount = 0;
  bool _startCurrencyAmountSet = false;
  eng::Ref<CountedObject> _subscribed;
};
