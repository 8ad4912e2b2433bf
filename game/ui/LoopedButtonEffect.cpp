#include "game/ui/LoopedButtonEffect.h"
