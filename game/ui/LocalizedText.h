#pragma once
// Shows the current language's translation of a term in a UI text, or in a world text (a
// TextRenderer, such as the hit labels over the fighters): when enabled, and again after
// every language change while it lives (registered with the LanguageManager). A term without a
// translation shows the term itself, so a missing text is visible rather than blank.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "game/framework/ICustomLocalization.h"

class LocalizedText : public eng::Component, public ICustomLocalization {
  ENG_TYPE(LocalizedText, eng::Component)

  std::string term;
  // The text written; empty: the Text on this object, else its TextRenderer.
  eng::Ref<eng::Text> text;
  eng::Ref<eng::TextRenderer> worldText;
  void Fields(eng::FieldVisitor& v) {
    v("term", term);
    v("text", text);
    v("worldText", worldText);
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Translate() override;
};
