/*
 * Fills a row from one leaderboard entry. SetEntry writes the texts, background and prize in one
 * pass, skipping widgets that are not set, and may then start LoadAvatar, whose answer comes back
 * through OnAvatarLoaded. The entry's zero-based position decides the special colours and the
 * prize, while index, the row's place in the list, decides the alternating colours and the prize's
 * sideways step.
 */
#include "game/ui/highscore/HighscoreListItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/utils/StringUtils.h"
#include "game/online/AbstractLeaderboard.h"
#include "game/online/LeaderboardEntry.h"
#include "game/online/web/PixelTexture.h"
#include "game/online/web/TextureLoader.h"
#include "game/progression/prizes/RankedRewards.h"
#include "game/progression/prizes/RankedRewardsListItem.h"

using Tarnwick::HighscoreV2::AbstractLeaderboard;
using Tarnwick::HighscoreV2::LeaderboardEntry;

void HighscoreListItem::Fields(eng::FieldVisitor& v) {
  v("textPosition", textPosition);
  v("textName", textName);
  v("textScore", textScore);
  v("background", background);
  v("color1", color1);
  v("color2", color2);
  v("color3", color3);
  v("colorStandardEven", colorStandardEven);
  v("colorStandardOdd", colorStandardOdd);
  v("prize", prize);
  v("rankedRewards", rankedRewards);
  v("avatar", avatar);
}

namespace {
// Both conditions must hold: on other kinds of board the score goes to the formatter whatever its
// value, and without a board every score counts as real.
bool ShowsNoScore(const AbstractLeaderboard* board, float score) {
  return board && board->scoreType == AbstractLeaderboard::TYPE::LOWER_IS_BETTER && board->IsNoScore(score);
}
}  // namespace

// Rank wins over alternation: position 1 gives color2 at any index, while position 7 at index 3
// gives the odd colour. An unranked -1 also falls through to the alternating pair.
eng::Color HighscoreListItem::ColorFor(int position, int index) const {
  switch (position) {
    case 0:
      return color1;
    case 1:
      return color2;
    case 2:
      return color3;
    default:
      return index % 2 != 0 ? colorStandardOdd : colorStandardEven;
  }
}

void HighscoreListItem::SetEntry(const LeaderboardEntry& entry, int index, bool you, AbstractLeaderboard* board) {
  const int position = entry.position;
  // Rows not yet ranked (-1) still read as a number, never as a wrapped one.
  if (eng::Text* t = textPosition.Get()) t->SetText(std::to_string(static_cast<long long>(position) + 1) + ".");
  if (eng::Text* t = textName.Get()) {
    std::string name = entry.profile ? entry.profile->GetUsername() : std::string();
    if (you) name += " " + Tarnwick::Utils::StringUtils::TranslateOrMark("General/YouHighscoreList");
    t->SetText(name);
  }
  if (eng::Text* t = textScore.Get())
    t->SetText(ShowsNoScore(board, entry.score) ? std::string("-") : entry.GetWellFormattedScore());
  if (eng::Image* bg = background.Get()) bg->SetColor(ColorFor(position, index));

  if (RankedRewardsListItem* p = prize.Get()) {
    // The lookup takes the zero-based position, not the number printed in the row.
    const RankedRewards::Item* item = rankedRewards ? rankedRewards->GetItemForRank(position) : nullptr;
    if (item) {
      p->SetContent(*item, position);
      auto* rect = p->GetComponent<eng::RectTransform>();
      if (rect) {
        // The resting place is read once, before the first shift. Reading it on every call would
        // add the steps up when the same row is filled again.
        if (!_prizeHomeKnown) {
          _prizeHome = rect->anchoredPosition();
          _prizeHomeKnown = true;
        }
        // Steps cycle through 0, 1, 2, so index 4 gives step 1 and a shift of 20 along x. The
        // second modulo handles negatives: -1 % 3 is -1, which becomes 2.
        const int step = ((index % 3) + 3) % 3;
        rect->SetAnchoredPosition(_prizeHome + eng::Vec2(PRIZE_STEP * static_cast<float>(step), 0));
      }
      p->gameObject().SetActive(true);
    } else {
      // Hidden explicitly, since an earlier SetEntry may have shown a prize in this row.
      p->gameObject().SetActive(false);
    }
  }

  if (avatar && entry.profile && !entry.profile->GetImagePath().empty()) LoadAvatar(entry.profile->GetImagePath());
}

void HighscoreListItem::LoadAvatar(const std::string& url) {
  TextureLoader* loader = TextureLoader::Create();
  if (!loader) return;
  // The loader outlives the row: a picture arriving for a row that is gone finds no row.
  eng::Ref<HighscoreListItem> self(this);
  loader->onLoaded.Add([self](TextureLoader* done) {
    if (HighscoreListItem* row = self.Get()) row->OnAvatarLoaded(done);
  });
  // The handler is attached before loading starts, so an answer that arrives at once is not
  // missed.
  loader->LoadTexture(url);
}

void HighscoreListItem::OnAvatarLoaded(TextureLoader* loader) {
  std::shared_ptr<eng::PixelImage> picture = loader && loader->GetTexture() ? loader->GetTexture()->ToPixelImage() : nullptr;
  // With no usable picture the avatar object keeps its current state and AvatarLoaded is not set.
  if (!picture) return;
  _avatarLoaded = true;
  if (eng::RawImage* image = avatar.Get()) {
    image->pixels = std::move(picture);
    image->gameObject().SetActive(true);
  }
}
