// Compiles the header once into the library: that is what registers its type for content.
#include "game/modes/breakers/BossAnimationUI.h"
