#include "game/ui/GainIndocatorItem.h"
