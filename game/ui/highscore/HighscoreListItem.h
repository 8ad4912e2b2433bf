#pragma once
// One row of a highscore list: rank as "N.", the player's name (the player's own row adds the
// translated "you" word), the row's score in its board's format, a background coloured by rank
// (the first three) or alternating by row, and optionally the prize that rank wins. A row with no
// score (a lower-is-better board without a best) shows "-", never the board's placeholder value.
// With an avatar image and a profile picture address, the picture is downloaded; an answer that
// arrives after the row is gone is dropped.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Tarnwick::HighscoreV2 {
class AbstractLeaderboard;
class LeaderboardEntry;
}  // namespace Tarnwick::HighscoreV2
class RankedRewards;
class RankedRewardsListItem;
class TextureLoader;

class HighscoreListItem : public eng::Component {
  ENG_TYPE(HighscoreListItem, eng::Component)

  static constexpr float PRIZE_STEP = 20.0f;

  eng::Ref<eng::Text> textPosition;
  eng::Ref<eng::Text> textName;
  eng::Ref<eng::Text> textScore;
  eng::Ref<eng::Image> background;
  eng::Color color1 = eng::Color::White();
  eng::Color color2 = eng::Color::White();
  eng::Color color3 = eng::Color::White();
  eng::Color colorStandardEven = eng::Color::White();
  eng::Color colorStandardOdd = eng::Color::White();
  eng::Ref<RankedRewardsListItem> prize;
  RankedRewards* rankedRewards = nullptr;
  // Shows the row's profile picture once it has arrived.
  eng::Ref<eng::RawImage> avatar;

  void Fields(eng::FieldVisitor& v);

  // Fills the row from the entry; `you` marks the player's own row, `board` (optional) tells
  // whether the score is a real one.
  void SetEntry(const Tarnwick::HighscoreV2::LeaderboardEntry& entry, int index, bool you = false,
                Tarnwick::HighscoreV2::AbstractLeaderboard* board = nullptr);
  // The background colour of a row at `position` shown as the `index`-th row.
  eng::Color ColorFor(int position, int index) const;
  bool AvatarLoaded() const { return _avatarLoaded; }

 private:
  void LoadAvatar(const std::string& url);
  void OnAvatarLoaded(TextureLoader* loader);
  bool _avatarLoaded = false;
  bool _prizeHomeKnown = false;
  eng::Vec2 _prizeHome;
};
