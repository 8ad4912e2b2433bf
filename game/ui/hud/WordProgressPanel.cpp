/*
 * Adds a vertical layout and timed showing to the shared progress panel. The base calls the
 * overrides here while it builds, and since its build ends in OnWorldProgress, the panel also
 * shows itself once at start.
 */
#include "game/ui/hud/WordProgressPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/publisher/LogTool.h"
#include "game/ui/animation/UIShowHideAnimation.h"

UIShowHideAnimation* WordProgressPanel::Animation() {
  // On the panel's object, or on the part it shows and hides (which starts hidden).
  if (auto* own = GetComponent<UIShowHideAnimation>()) return own;
  // The `true` extends the search to inactive children; a hidden part would not be found without
  // it.
  return gameObject().GetComponentInChildren<UIShowHideAnimation>(true);
}

// The index runs up the y axis and the jitter goes sideways: marker 0 is at y 60, marker 3 at 180.
eng::Vec3 WordProgressPanel::MarkerPosition(int i, int jitter) const {
  return {static_cast<float>(jitter), STEP * static_cast<float>(i) + FIRST, 0};
}

void WordProgressPanel::LayoutExtras(int levels) {
  // With 10 levels the boss marker is at 460 and the number at 520; the background is 620 high and
  // centred at 260.
  const float top = STEP * static_cast<float>(levels) + NEXT_NUMBER_GAP;
  if (nextWorldNumber) nextWorldNumber->transform().SetLocalPosition(eng::Vec3(0, top, 0));
  if (eng::Graphic* bg = backgroundOpacity.Get()) {
    if (auto* rect = bg->GetComponent<eng::RectTransform>())
      rect->SetSizeDelta(eng::Vec2(BACKGROUND_WIDTH, STEP * static_cast<float>(levels) + BACKGROUND_EXTRA));
    bg->transform().SetLocalPosition(eng::Vec3(0, top * 0.5f, 0));
  }
}

void WordProgressPanel::OnWorldProgress() {
  // Shown before the base moves the line and marks the step.
  if (UIShowHideAnimation* animation = Animation()) animation->Show(false, 0);
  LogTool::Log("index : " + std::to_string(ReachedIndex()), __FILE__, "OnWorldProgress");
  WordProgressPanelBase::OnWorldProgress();
  StartRoutine(HidePanel(_hideDelay));
}

eng::Routine WordProgressPanel::HidePanel(float delay) {
  co_await eng::WaitSeconds(delay);
  if (UIShowHideAnimation* animation = Animation()) animation->Hide(false, 0);
}
