#include "game/world/placeholders/PlaceholderItemSet.h"
