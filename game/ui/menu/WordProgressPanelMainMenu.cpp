/*
 * Turns the saved run record into a count of cleared steps, from which the line, the passed
 * markers, the ring and the step text are all derived. OnCreate builds the row through the base
 * panel, and OnWorldProgress adds the menu's own drawing after the base has done its part.
 */
#include "game/ui/menu/WordProgressPanelMainMenu.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progression/venue/VenueProgressData.h"

void WordProgressPanelMainMenu::OnCreate() {
  WordProgressPanelHorizontal::OnCreate();
  // The authored text is kept before Build, because drawing replaces the placeholders in the text
  // component.
  if (eng::Text* t = _stepsText.Get()) _stepsFormat = t->text();
  Build();
}

// With 5 levels, a world takes 7 segments. If tries were made in this world, 3 segments give 3 and
// 8 are capped at 6. With no tries, 10 segments give 10 % 7 = 3, while 7 or fewer give 0.
int WordProgressPanelMainMenu::ClearedStepsInSavedWorld() const {
  if (!_progreesData) return 0;
  const int segments = std::max(_progreesData->SegmentsInLastRun(), 0);
  const int levels = Levels();
  if (_progreesData->TriesInCurrentWorld() > 0) return std::min(segments, levels + 1);
  // The world was entered after the last run started: by its end (boss and chest: levels + 2
  // segments each) or by a skip.
  const int perWorld = levels + 2;
  return segments >= perWorld ? std::min(segments % perWorld, levels + 1) : 0;
}

// With 5 levels, 0 cleared gives index 1, and both 5 and 6 cleared give index 5.
int WordProgressPanelMainMenu::NextStepIndex() const { return std::min(ClearedStepsInSavedWorld() + 1, Levels()); }

float WordProgressPanelMainMenu::GetShownProgress() const {
  const int levels = Levels();
  // Avoids a division by zero. With 5 levels, 3 cleared steps give 0.6, and 6 are capped at 1.
  if (levels <= 0) return 0;
  return std::min(static_cast<float>(ClearedStepsInSavedWorld()) / static_cast<float>(levels), 1.0f);
}

void WordProgressPanelMainMenu::OnWorldProgress() {
  WordProgressPanelHorizontal::OnWorldProgress();
  const auto& markers = Markers();
  if (markers.empty()) return;
  // Opened in the middle of a world: every step cleared so far is drawn cleared, not only the last.
  const int reached = ReachedIndex();
  for (int i = 0; i < reached && i < static_cast<int>(markers.size()); ++i)
    if (ProgressStepGfx* m = markers[static_cast<size_t>(i)].Get()) m->Passed();
  const int cleared = ClearedStepsInSavedWorld();
  const int levels = Levels();
  PlaceNextMarker();
  if (eng::Text* t = _stepsText.Get()) {
    using Tarnwick::Utils::StringUtils;
    // Capped at the level count, so a beaten boss shows 5 of 5 rather than 6 of 5.
    const std::string shown = StringUtils::ReplaceAll(_stepsFormat, "[VALUE]", std::to_string(std::min(cleared, levels)));
    t->SetText(StringUtils::ReplaceAll(shown, "[TOTAL]", std::to_string(levels)));
  }
}

void WordProgressPanelMainMenu::PlaceNextMarker() {
  eng::RectTransform* next = _nextMarker.Get();
  const auto& markers = Markers();
  if (!next || markers.empty()) return;
  // Clamped to the markers that exist, as the row may hold fewer than the level count suggests.
  const size_t at = static_cast<size_t>(std::clamp(NextStepIndex(), 0, static_cast<int>(markers.size()) - 1));
  ProgressStepGfx* target = markers[at].Get();
  const bool show = target && ClearedStepsInSavedWorld() <= Levels();
  next->gameObject().SetActive(show);
  if (show) next->transform().SetLocalPosition(target->transform().localPosition());
}
