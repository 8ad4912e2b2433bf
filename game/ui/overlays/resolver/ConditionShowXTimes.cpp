#include "game/ui/overlays/resolver/ConditionShowXTimes.h"

// Compiles the header once into the library: that is what registers its type for content.
