#pragma once
// The versus join screen. Every seat (CharacterSelectorItem) shows a fighter; a player joins by
// holding a finger on a seat. With two or more seats held a one-second countdown fills; a press or
// release restarts it, fewer than two held rewinds it. When it completes nobody can join or leave:
// the joined seats are sorted by the side priority (items[0], items[1]; others first), two players
// take the left and right halves, more keep their quarters; the other seats shrink away;
// CountdownDone is raised, and 0.75 s later SideAnimationDone, on which the versus rules start.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class Image;
}

class CharacterSelectorItem;

class CharacterSelector : public eng::Component {
  ENG_TYPE(CharacterSelector, eng::Component)

  eng::Event<> CountdownDone;
  eng::Event<> SideAnimationDone;
  // Raised whenever a seat is pressed.
  eng::Event<> Used;

  eng::Ref<eng::Image> progressImage;
  eng::Ref<eng::Image> dividerVertical;
  eng::Ref<eng::Image> dividerHorizontal;
  eng::Color dividerColor1 = eng::Color::White();
  eng::Color dividerColor2 = eng::Color::White();
  eng::Color dividerColorInactive = eng::Color::Clear();
  std::vector<eng::Ref<CharacterSelectorItem>> items;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;

  // The held seats; after the countdown the joined ones, in side-priority order.
  std::vector<CharacterSelectorItem*> GetCharacterSelectorItems() const;
  bool IsCountdownDone() const { return _countdownDone; }

 private:
  void OnItemDown(CharacterSelectorItem* item);
  void OnItemUp(CharacterSelectorItem* item);
  void EvaluateCountdown();
  void CountdownEnd();
  void Unsubscribe();
  eng::Routine CountdownEndRoutine();

  std::vector<eng::Ref<CharacterSelectorItem>> itemsSidePriority;
  std::vector<eng::Ref<CharacterSelectorItem>> activeItems;
  bool _countdownDone = false;
};
