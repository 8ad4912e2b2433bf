#include "game/ui/ButtonGraphicsInfo.h"
