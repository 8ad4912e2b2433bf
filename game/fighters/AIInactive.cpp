#include "game/fighters/AIInactive.h"
