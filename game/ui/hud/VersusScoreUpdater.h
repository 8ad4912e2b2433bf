#pragma once
// The score line of one versus player: `scoreToWin` empty slots in a row (growing leftwards for
// the right-hand corners), a filled slot over each point earned (all earned slots pop again on every
// change), the background tinted with the player's skin colour and a star while the player leads.
// `useWith` is the mask of CornerTouch::Type flags of the regions this board serves.
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/hud/ScoreUpdater.h"

namespace eng {
class GameObject;
class Graphic;
}  // namespace eng

class RulesVersus;

class VersusScoreUpdater : public ScoreUpdater {
  ENG_TYPE(VersusScoreUpdater, ScoreUpdater)

  static constexpr float SLOT_SPACING = 20;

  int useWith = 0;
  eng::Ref<RulesVersus> rules;
  eng::Ref<eng::Graphic> _background;
  eng::Ref<eng::GameObject> _emptySlotTemplate;
  eng::Ref<eng::GameObject> _filledSlotTemplate;
  eng::Ref<eng::GameObject> _star;
  float slotSpacing = SLOT_SPACING;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void SetPlayer(Player* newPlayer) override;
  void UpdateToScore() override;
  void SetInFront(bool value);

  // The filled slots, index = point number - 1.
  const std::vector<eng::Ref<eng::GameObject>>& ScoreLines() const { return _scoreLines; }

 private:
  void BuildScoreLines();

  std::vector<eng::Ref<eng::GameObject>> _scoreLines;
};
