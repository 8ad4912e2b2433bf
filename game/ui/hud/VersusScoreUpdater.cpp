/*
 * Builds the row of slots at start and lights its first slots from the player's score.
 * BuildScoreLines makes an empty and a filled copy per point but keeps only the filled ones in
 * `_scoreLines`, hidden until UpdateToScore turns them on. That list therefore also caps how many
 * points can be shown.
 */
#include "game/ui/hud/VersusScoreUpdater.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/fighters/controls/CornerTouch.h"
#include "game/fighters/player/Player.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/versus/RulesVersus.h"
#include "game/progression/skins/BrumloSkin.h"

void VersusScoreUpdater::Fields(eng::FieldVisitor& v) {
  v("useWith", useWith);
  v("rules", rules);
  v("_background", _background);
  v("_emptySlotTemplate", _emptySlotTemplate);
  v("_filledSlotTemplate", _filledSlotTemplate);
  v("_star", _star);
  v("slotSpacing", slotSpacing);
}

void VersusScoreUpdater::OnStart() {
  ScoreUpdater::OnStart();
  if (_star) _star->SetActive(false);
  if (_emptySlotTemplate) _emptySlotTemplate->SetActive(false);
  if (_filledSlotTemplate) _filledSlotTemplate->SetActive(false);
  // Runs after the templates are hidden; the copies get their active state explicitly, so it does
  // not depend on the templates' own.
  BuildScoreLines();
}

namespace {
// A UI rectangle is placed by its anchored position, other objects by local position.
void PlaceSlot(eng::GameObject& slot, float x) {
  if (auto* rect = slot.GetComponent<eng::RectTransform>())
    rect->SetAnchoredPosition({x, 0});
  else
    slot.transform().SetLocalPosition(eng::Vec2{x, 0});
}
}  // namespace

void VersusScoreUpdater::BuildScoreLines() {
  _scoreLines.clear();
  // Without rules the shared RulesVersus::scoreToWin sets the number of slots.
  const int points = rules ? rules->GetScoreToWin() : RulesVersus::scoreToWin;
  constexpr int RIGHT_HAND = static_cast<int>(CornerTouch::Type::UpperRight) |
                             static_cast<int>(CornerTouch::Type::LowerRight);
  // One right-hand flag in the mask is enough to turn the row: with spacing 20 the slots sit at 0,
  // -20, -40 instead of 0, 20, 40.
  const float step = (useWith & RIGHT_HAND) ? -slotSpacing : slotSpacing;
  float x = 0;
  for (int i = 0; i < points; ++i) {
    if (_emptySlotTemplate) {
      if (eng::GameObject* empty = eng::Instantiate(*_emptySlotTemplate, &transform(), false)) {
        PlaceSlot(*empty, x);
        empty->SetActive(true);
      }
    }
    if (_filledSlotTemplate) {
      if (eng::GameObject* filled = eng::Instantiate(*_filledSlotTemplate, &transform(), false)) {
        PlaceSlot(*filled, x);
        filled->SetActive(false);
        _scoreLines.emplace_back(filled);
      }
    }
    x += step;
  }
}

void VersusScoreUpdater::SetPlayer(Player* newPlayer) {
  ScoreUpdater::SetPlayer(newPlayer);
  // The base has already switched players here; only the tint needs a background and a skin.
  if (!newPlayer || !_background || !newPlayer->skin) return;
  eng::Tweens::Colour(*_background, newPlayer->skin->color, 0.25f).SetEase(eng::Ease::InOutSine);
}

void VersusScoreUpdater::UpdateToScore() {
  ScoreItem* score = ScoreOf(player.Get());
  if (!score) return;
  // A score past the last slot shows every slot and no more.
  const float whole = std::floor(std::max(0.0f, score->GetScore()));
  // The 1e6 limit keeps the float within what the integer conversion can hold. With 5 slots a
  // score of 2.7 lights 2, 7 lights 5 and a negative one lights none.
  const size_t earned = std::min(_scoreLines.size(), static_cast<size_t>(std::min(whole, 1e6f)));
  for (size_t i = 0; i < earned; ++i) {
    eng::GameObject* slot = _scoreLines[i].Get();
    if (!slot) continue;
    // Set to double size before the tween, so each earned slot shrinks back to 1, including those
    // already lit.
    slot->transform().SetLocalScale({2, 2});
    slot->SetActive(true);
    eng::Tweens::Scale(*slot, 1, 0.5f).SetEase(eng::Ease::OutBounce);
  }
}

void VersusScoreUpdater::SetInFront(bool value) {
  if (_star) _star->SetActive(value);
}
