#pragma once
// A scrolling leaderboard: every time it is enabled it reloads its board (showing the preloader
// until the answer) and rebuilds its rows on each reload, in the board's row order, with a
// separator row wherever ranks are skipped. The player's row is built from the "you" template and
// scrolled into view unless the user dragged the list since it was enabled. A reload that arrives
// while the list is disabled finds no handler and is dropped.
//
// SetSort orders the rows by a column (the player's name, or the score) instead of the board's
// ranks; separators mark skipped ranks only in rank order. Equal keys keep their rank order.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/buttons/UISortButton.h"

namespace Tarnwick::HighscoreV2 {
class AbstractLeaderboard;
class NativeLeaderboard;
}  // namespace Tarnwick::HighscoreV2
class HighscoreListItem;
class ScrollRectHandlers;
class ScrollRectHelpers;

class HighscoreList : public eng::Component {
  ENG_TYPE(HighscoreList, eng::Component)

  static constexpr float SCROLL_OFFSET = 100.0f;
  static constexpr float SCROLL_SECONDS = 1.0f;

  enum class SortColumn { NAME = 0, SCORE = 1 };

  eng::Ref<HighscoreListItem> itemTemplate;
  eng::Ref<HighscoreListItem> itemTemplateYou;
  eng::Ref<eng::GameObject> seperator;
  Tarnwick::HighscoreV2::NativeLeaderboard* leaderboard = nullptr;
  eng::Ref<ScrollRectHelpers> scrollHelper;
  eng::Ref<ScrollRectHandlers> scrollHandlers;
  eng::Ref<eng::GameObject> preloader;

  void Fields(eng::FieldVisitor& v);

  void OnEnable() override;
  void OnDisable() override;
  void OnBeginDrag();
  void RefreshList();
  void ShowPreloader();
  void DestroyOld();
  // Rows by `column` in `mode`; NONE: the board's rank order. Redraws at once.
  void SetSort(SortColumn column, SortMode mode);
  SortColumn sortColumn() const { return _sortColumn; }
  SortMode sortMode() const { return _sortMode; }

  const std::vector<eng::Ref<eng::GameObject>>& Items() const { return _items; }
  bool HasDragged() const { return _hasDragged; }
  // The player's row of the last redraw; null when the board has none.
  HighscoreListItem* YourRow() const { return _yourRow.Get(); }

 private:
  Tarnwick::HighscoreV2::AbstractLeaderboard* Board() const;
  eng::GameObject* Make(eng::GameObject& original);
  std::vector<eng::Ref<eng::GameObject>> _items;
  eng::Ref<HighscoreListItem> _yourRow;
  // The board the handlers were added to, so they come off the same one.
  eng::Ref<Tarnwick::HighscoreV2::AbstractLeaderboard> _subscribed;
  bool _hasDragged = false;
  SortColumn _sortColumn = SortColumn::SCORE;
  SortMode _sortMode = SortMode::NONE;
};

ENG_ENUM(HighscoreList::SortColumn, {"NAME", 0}, {"SCORE", 1})
