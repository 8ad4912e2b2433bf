#include "game/ui/DisabledText.h"
