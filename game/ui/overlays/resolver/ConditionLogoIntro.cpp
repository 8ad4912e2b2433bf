/*
 * Asks through a static call, so the condition keeps no state of its own.
 */
#include "game/ui/overlays/resolver/ConditionLogoIntro.h"

#include "game/ui/menu/IntroBreaker.h"

bool ConditionLogoIntro::MeetsCondition() { return !IntroBreaker::WasPlayed(); }
