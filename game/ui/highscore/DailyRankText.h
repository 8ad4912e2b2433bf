#pragma once
// The player's rank on a leaderboard as "#N" in a translated template: "-" until the board has a
// row for the player, then redrawn at every reload and at every language change.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/framework/ICustomLocalization.h"

namespace Tarnwick::HighscoreV2 {
class AbstractLeaderboard;
class NativeLeaderboard;
}  // namespace Tarnwick::HighscoreV2

class DailyRankText : public eng::Component, public ICustomLocalization {
  ENG_TYPE(DailyRankText, eng::Component)

  Tarnwick::HighscoreV2::NativeLeaderboard* leaderboard = nullptr;
  eng::Ref<eng::Text> text;
  std::string templateText = "GLOBAL RANK #[VALUE]";
  void Fields(eng::FieldVisitor& v) {
    v("leaderboard", leaderboard);
    v("text", text);
    v("templateText", templateText);
  }

  void OnStart() override;
  void OnDestroy() override;
  void UpdateScore();
  void Translate() override { UpdateScore(); }
  // The template for `templateText`: the global or daily rank term when it names one, else itself.
  static std::string TemplateFor(const std::string& templateText);

 private:
  eng::Ref<Tarnwick::HighscoreV2::AbstractLeaderboard> _board;
};
