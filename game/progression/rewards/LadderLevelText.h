#pragma once
// A label of the player's level: its authored text is a localization term (or a plain template)
// whose "[VALUE]" becomes Index + 1. It formats when it starts, each time it is enabled and after
// every claim of ladder rewards (not on Changed: the shown level moves when its rewards are handed
// out). Formatting also sets the event hub's level. The template is the label's text as first read,
// kept for every later formatting and translated again each time, and again when the language
// changes; the formatted text no longer holds the placeholder.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/ICustomLocalization.h"
#include "game/progression/rewards/RewardLadderConnection.h"

namespace eng {
class Text;
}

class LadderLevelText : public RewardLadderConnection, public ICustomLocalization {
  ENG_TYPE(LadderLevelText, RewardLadderConnection)

  eng::Ref<eng::Text> text;
  void Fields(eng::FieldVisitor& v);

  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
  void Translate() override;

  // The translated template of the last formatting.
  const std::string& OriginalText() const { return _originalText; }

 private:
  void ReadTemplate();
  void Format();
  std::optional<std::string> _term;
  std::string _originalText;
};
