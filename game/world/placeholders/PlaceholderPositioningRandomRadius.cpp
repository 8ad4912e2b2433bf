#include "game/world/placeholders/PlaceholderPositioningRandomRadius.h"
