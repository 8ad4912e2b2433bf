#pragma once
// Shows a counted object's amount (+ addAmount, then suffix) in a UI text and follows every change
// while enabled: it subscribes and refreshes when enabled and unsubscribes when disabled, so a
// disabled text is refreshed when enabled again. No per-frame work.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/economy/CountedObject.h"

class CountedObjectText : public eng::Component {
  ENG_TYPE(CountedObjectText, eng::Component)

  CountedObject* countedObject = nullptr;
  eng::Ref<eng::Text> text;
  int addAmount = 0;
  std::string suffix;
  void Fields(eng::FieldVisitor& v) {
    v("countedObject", countedObject);
    v("text", text);
    v("addAmount", addAmount);
    v("suffix", suffix);
  }

  void OnEnable() override;
  void OnDisable() override;
  // text = the decimal amount + addAmount (saturating), followed by suffix: 7, 1 and "x" show 8x.
  void Refresh();

 private:
  void Changed(CountedObject*) { Refresh(); }
};
