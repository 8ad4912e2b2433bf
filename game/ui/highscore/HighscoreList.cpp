/*
 * Builds list rows in response to board events. OnEnable subscribes and then asks the board to
 * refresh, ShowPreloader covers the wait, and RefreshList discards the old rows and builds new
 * ones from the board's entries. SetSort goes through the same rebuild but works on the entries
 * the board already holds. The templates stay inactive and serve only as sources for Make, while
 * _items records what was built so that DestroyOld can remove it.
 */
#include "game/ui/highscore/HighscoreList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/utils/ScrollRectHandlers.h"
#include "game/framework/utils/ScrollRectHelpers.h"
#include "game/online/BackendManager.h"
#include "game/online/NativeLeaderboard.h"
#include "game/publisher/LogTool.h"
#include "game/ui/highscore/HighscoreListItem.h"

using Tarnwick::HighscoreV2::AbstractLeaderboard;

void HighscoreList::Fields(eng::FieldVisitor& v) {
  v("itemTemplate", itemTemplate);
  v("itemTemplateYou", itemTemplateYou);
  v("seperator", seperator);
  v("leaderboard", leaderboard);
  v("scrollHelper", scrollHelper);
  v("scrollHandlers", scrollHandlers);
  v("preloader", preloader);
}

AbstractLeaderboard* HighscoreList::Board() const {
  return leaderboard ? leaderboard->Native() : nullptr;
}

void HighscoreList::OnEnable() {
  _hasDragged = false;
  if (eng::GameObject* p = preloader.Get()) p->SetActive(false);
  if (itemTemplate) itemTemplate->gameObject().SetActive(false);
  if (itemTemplateYou) itemTemplateYou->gameObject().SetActive(false);
  if (eng::GameObject* s = seperator.Get()) s->SetActive(false);
  AbstractLeaderboard* board = Board();
  _subscribed.Reset(board);
  if (board) {
    board->LeaderboardReloaded.Add(this, &HighscoreList::RefreshList);
    board->LeaderboardRefresh.Add(this, &HighscoreList::ShowPreloader);
  }
  if (ScrollRectHandlers* handlers = scrollHandlers.Get()) handlers->BeginDragHandler.Add(this, &HighscoreList::OnBeginDrag);
  // Comes after the subscriptions, so that an answer delivered at once still reaches RefreshList.
  if (board) board->Refresh();
}

void HighscoreList::OnDisable() {
  if (AbstractLeaderboard* board = _subscribed.Get()) {
    board->LeaderboardReloaded.Remove(this, &HighscoreList::RefreshList);
    board->LeaderboardRefresh.Remove(this, &HighscoreList::ShowPreloader);
  }
  _subscribed.Reset(nullptr);
  if (ScrollRectHandlers* handlers = scrollHandlers.Get())
    handlers->BeginDragHandler.Remove(this, &HighscoreList::OnBeginDrag);
}

void HighscoreList::OnBeginDrag() {
  _hasDragged = true;
  // A scroll to the player's row may still be running and would pull against the drag.
  if (ScrollRectHelpers* helper = scrollHelper.Get()) helper->KillScroll();
}

void HighscoreList::ShowPreloader() {
  if (eng::GameObject* p = preloader.Get()) p->SetActive(true);
}

// The player's row is forgotten along with the rest, because RefreshList tests _yourRow after
// building and must not find one from the previous pass.
void HighscoreList::DestroyOld() {
  for (const auto& item : _items)
    if (eng::GameObject* go = item.Get()) eng::Destroy(go);
  _items.clear();
  _yourRow.Reset(nullptr);
}

// The parent comes from itemTemplate whichever object is copied, so separators and the player's
// row land in the same container as the ordinary rows.
eng::GameObject* HighscoreList::Make(eng::GameObject& original) {
  eng::Transform* parent = itemTemplate ? itemTemplate->transform().parent() : nullptr;
  eng::GameObject* go = eng::Instantiate(original, parent, false);
  return go;
}

void HighscoreList::SetSort(SortColumn column, SortMode mode) {
  _sortColumn = column;
  _sortMode = mode;
  // An inactive list only stores the choice; the next RefreshList applies it.
  if (gameObject().activeInHierarchy()) RefreshList();
}

void HighscoreList::RefreshList() {
  LogTool::Log("function RefreshList ", __FILE__, "RefreshList");
  if (eng::GameObject* p = preloader.Get()) p->SetActive(false);
  DestroyOld();
  AbstractLeaderboard* board = Board();
  // The old rows are already gone at this point, so a missing board or template leaves the list
  // empty.
  if (!board || !itemTemplate) return;
  // An empty id means the player is not known; isYou checks for that below, so a profile with an
  // empty id is not taken for the player.
  const std::string you = BackendManager::HasInstance() ? BackendManager::script()->GetBackendId() : std::string();
  // Copied: building rows runs content code, which must not change the list being walked.
  auto rows = board->GetEntries();
  // Nulls must go before the sort, because the comparator dereferences both sides.
  rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
  const bool ranked = _sortMode == SortMode::NONE;
  if (!ranked) {
    const bool ascending = _sortMode == SortMode::ASCENDING;
    const SortColumn column = _sortColumn;
    // Descending swaps the operands instead of negating the result, so equal keys compare false
    // both ways, as the strict ordering of std::stable_sort requires.
    std::stable_sort(rows.begin(), rows.end(), [ascending, column](const auto& a, const auto& b) {
      if (column == SortColumn::NAME) {
        // The reference keeps the string made by the conditional alive for the comparison. A
        // missing profile sorts as an empty name, so it comes first when ascending.
        const std::string& x = a->profile ? a->profile->GetUsername() : std::string();
        const std::string& y = b->profile ? b->profile->GetUsername() : std::string();
        return ascending ? x < y : y < x;
      }
      return ascending ? a->score < b->score : b->score < a->score;
    });
  }
  int index = 0;
  bool havePrevious = false;
  long long previous = 0;
  for (const auto& row : rows) {
    if (!row) continue;
    // Positions 0, 1, 2, 9 give one separator, before 9, since 9 - 2 is more than 1. The first row
    // gets none even when it starts further down the ranks.
    if (ranked && havePrevious && static_cast<long long>(row->position) - previous > 1 && seperator) {
      eng::GameObject* gap = Make(*seperator);
      gap->SetActive(true);
      _items.emplace_back(gap);
    }
    const bool isYou = !you.empty() && row->profile && row->profile->GetPlayerId() == you;
    // Without a separate template the player's row uses the ordinary one; isYou is still passed
    // on, so its name is marked either way.
    HighscoreListItem* original = isYou && itemTemplateYou ? itemTemplateYou.Get() : itemTemplate.Get();
    eng::GameObject* go = Make(original->gameObject());
    HighscoreListItem* item = go->GetComponent<HighscoreListItem>();
    // Filled before activation, so the row first appears with its content in place.
    if (item) item->SetEntry(*row, index, isYou, board);
    go->SetActive(true);
    _items.emplace_back(go);
    if (isYou) _yourRow.Reset(item);
    ++index;
    previous = row->position;
    havePrevious = true;
  }
  if (!_hasDragged && _yourRow)
    if (ScrollRectHelpers* helper = scrollHelper.Get())
      helper->ScrollTo(_yourRow->GetComponent<eng::RectTransform>(), SCROLL_OFFSET, SCROLL_SECONDS,
                       eng::Ease::OutSine);
}
