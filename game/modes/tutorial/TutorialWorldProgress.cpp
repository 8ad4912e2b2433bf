/*
 * Marks dots of the tutorial's progress line as passed and sets the line's fill from the latest
 * index.
 */
#include "game/modes/tutorial/TutorialWorldProgress.h"

#include "engine/ui/Image.h"
#include "game/ui/hud/ProgressStepGfx.h"

void TutorialWorldProgress::Fields(eng::FieldVisitor& v) {
  v("_progressFillLine", _progressFillLine);
  v("_dotsArr", _dotsArr);
}

void TutorialWorldProgress::NextStep(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _dotsArr.size()) return;
  _currentIndex = index;
  if (ProgressStepGfx* dot = _dotsArr[static_cast<size_t>(index)].Get()) dot->Passed();
  if (eng::Image* line = _progressFillLine.Get()) line->SetFillAmount(GetProgress());
}

// With 5 dots, index 2 gives 2 / 4 = 0.5. Fewer than two dots count as full, which avoids dividing
// by zero.
float TutorialWorldProgress::GetProgress() const {
  const size_t dots = _dotsArr.size();
  return dots > 1 ? static_cast<float>(_currentIndex) / static_cast<float>(dots - 1) : 1.0f;
}
