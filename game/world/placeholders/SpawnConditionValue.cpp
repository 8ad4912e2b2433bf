#include "game/world/placeholders/SpawnConditionValue.h"
