// The type registers itself with its declaration; this unit puts it in the library.
#include "game/framework/BoosterPanel.h"
