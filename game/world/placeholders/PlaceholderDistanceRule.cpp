#include "game/world/placeholders/PlaceholderDistanceRule.h"
