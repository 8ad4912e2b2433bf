/*
 * Picks a pending prize, presents its rewards as sequence steps and pays them out at the end. Open
 * finds the prize and its bundle, adds the bundle's own gain animation first and then a step for
 * each reward, and starts the sequence. OnSequenceEnd works from the _prizeItem and _rewards that
 * Open stored.
 */
#include "game/ui/overlays/screens/OverlayPrize.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progression/presentation/RewardAnimation.h"
#include "game/progression/prizes/PrizeManager.h"
#include "game/progression/prizes/RankedRewards.h"
#include "game/progression/rewards/Rewards.h"
#include "game/publisher/LogTool.h"

void OverlayPrize::Fields(eng::FieldVisitor& v) {
  _steps.Fields(v);
  v("_textPosition", _textPosition);
  v("rankedRewards", rankedRewards);
}

void OverlayPrize::Open() {
  if (IsOpen()) return;
  Overlay::Open();
  _granted = false;
  _prizeItem.reset();
  _rewards = nullptr;
  if (_steps._openAnimation) _steps._openAnimation->Play();
  PrizeManager* prizes = PrizeManager::script();
  if (prizes)
    for (const sdk::InventoryItem& item : prizes->GetItemsNotGranted())
      if ((_prizeItem = prizes->GetPrizeItem(item))) break;
  RankedRewards* table = rankedRewards ? rankedRewards : (prizes ? prizes->rankedRewards : nullptr);
  if (_prizeItem && table) _rewards = table->GetRewardsForRank(_prizeItem->rank);
  if (!_prizeItem || !_rewards) {
    eng::Debug::LogWarning(gameObject().name + ": no pending prize to show; it closes");
    // Needed when the prize was found but its bundle was not: ShownPrize then reports nothing.
    _prizeItem.reset();
    Close();
    return;
  }
  if (_textPosition) _textPosition->SetText(_prizeItem->positionText);
  _steps.Listen(*this, [this] { OnSequenceEnd(); });
  eng::Transform* container = _steps._animationContainer ? &_steps._animationContainer->transform() : &transform();
  if (_rewards->gainAnimation && _steps.sequence) {
    eng::GameObject* bundle = eng::Instantiate(*_rewards->gainAnimation, container, false);
    if (auto* step = bundle->GetComponent<SequenceItem>()) {
      _steps.sequence->AddItem(step);
      LogTool::Log(gameObject().name + "  " + bundle->name, __FILE__, "Open");
    }
  }
  RewardScreenSteps::Offer(_rewards->GetRewards());
  for (Reward* reward : _rewards->GetRewards()) {
    RewardAnimation* step = _steps.Add(*this, reward);
    if (!step) continue;
    // The match is on the exact instance name, so renaming that prefab would skip this step.
    if (step->gameObject().name == "RewardAnimationCoins(Clone)")
      if (eng::Transform* next = step->transform().Find(FULLSCREEN_CONTINUE)) next->gameObject().SetActive(false);
    LogTool::Log(gameObject().name + "  " + step->gameObject().name, __FILE__, "Open");
  }
  if (_steps.sequence) _steps.sequence->NextItem();
}

void OverlayPrize::OnSequenceEnd() {
  if (_granted || !_prizeItem || !_rewards) return;
  // Set before the grant, so a repeated sequence end during the calls below pays nothing.
  _granted = true;
  // A prize without an item instance has nothing to mark, but its rewards are still claimed.
  if (_prizeItem->itemInstance)
    if (PrizeManager* prizes = PrizeManager::script()) prizes->ItemGranted(*_prizeItem->itemInstance);
  _rewards->ClaimAll(1, 1);
  DismissWhenDone();
}

void OverlayPrize::OnDestroy() {
  _steps.StopListening();
  Overlay::OnDestroy();
}
