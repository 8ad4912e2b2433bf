#pragma once
// The dotted progress line above the tutorial: NextStep(index) marks dot `index` passed and fills
// the line to index / (dots - 1); an index past the last dot does nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}
class ProgressStepGfx;

class TutorialWorldProgress : public eng::Component {
  ENG_TYPE(TutorialWorldProgress, eng::Component)

  eng::Ref<eng::Image> _progressFillLine;
  std::vector<eng::Ref<ProgressStepGfx>> _dotsArr;
  int _currentIndex = 0;

  void Fields(eng::FieldVisitor& v);

  void NextStep(int index);
  float GetProgress() const;
};
