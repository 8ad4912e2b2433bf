#pragma once
// Shows the current language's translation of a term in a UI text: when enabled, and again after
// every language change while it lives (registered with the LanguageManager). A term without a
// translation shows the term itself, so a missing text is visible rather than blank.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/framework/ICustomLocalization.h"

class LocalizedText : public eng::Component, public ICustomLocalization {
  ENG_TYPE(LocalizedText, eng::Component)

  std::string term;
  // The text written; empty: the Text on this object.
  eng::Ref<eng::Text> text;
  void Fields(eng::FieldVisitor& v) {
    v("term", term);
    v("text", text);
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Translate() override;
};
