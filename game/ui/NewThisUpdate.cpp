#include "game/ui/NewThisUpdate.h"
