#pragma once
// The version line of the settings screen: the translation of `_translatedText` with "[VALUE]"
// replaced by the application version ("TRANSLATE" when the term has no translation), written when
// it starts and again at every language change.
#include <string>

#include "engine/ui/Text.h"
#include "game/framework/ICustomLocalization.h"

class VersionNumber : public eng::Component, public ICustomLocalization {
  ENG_TYPE(VersionNumber, eng::Component)

  eng::Ref<eng::Text> _text;
  std::string _translatedText = "Settings/Version";

  void Fields(eng::FieldVisitor& v) {
    v("_text", _text);
    v("_translatedText", _translatedText);
  }

  void OnStart() override;
  void OnDestroy() override;
  void Translate() override;
};
