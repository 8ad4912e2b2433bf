#pragma once
// A speech bubble that pops in (0.8 s, elastic) and out (0.4 s, back ease-in, then inactive). A
// shown bubble hides itself after 2 s of engine time unless `_isIconCross` is set. Show on a shown
// bubble and Hide on a hidden one do nothing. Showing again while a hide is under way stops the hide:
// the bubble stays shown and the earlier scheduled hide is dropped.
#include "engine/core/Component.h"

class CreatureSpeech : public eng::Component {
  ENG_TYPE(CreatureSpeech, eng::Component)

  static constexpr float SHOW_SECONDS = 0.8f;
  static constexpr float HIDE_SECONDS = 0.4f;
  static constexpr float SHOWN_SECONDS = 2;

  bool _isIconCross = false;

  void Fields(eng::FieldVisitor& v) { v("_isIconCross", _isIconCross); }
  static void Methods(eng::MethodTable<CreatureSpeech>& m) {
    m.Add("Show", &CreatureSpeech::Show);
    m.Add("Hide", &CreatureSpeech::Hide);
    m.Add("HideDone", &CreatureSpeech::HideDone);
  }

  // Hidden: turned 90 degrees, scale 0, object inactive.
  void OnCreate() override;
  void Show();
  void Hide();
  // Ends a hide: deactivates the object unless it was shown again meanwhile.
  void HideDone();
  bool IsVisible() const { return _isVivisle; }

 private:
  bool _isVivisle = false;
};
