#pragma once
// Escape (and the window's back gesture, which arrives as Escape) goes back one step, as a back
// button would: the top pop-up screen is dismissed when one is shown; otherwise the newest UI state
// is taken off the scene's state list, unless it is the only one (the screen the scene stands on);
// otherwise a tabbed menu on screen that shows another page than its first goes back to the first.
#include "engine/core/Component.h"

class BackKeyNavigation : public eng::Component {
  ENG_TYPE(BackKeyNavigation, eng::Component)

  void OnUpdate() override;
  // One step back; false when there was nothing to go back from.
  static bool GoBack();
};
