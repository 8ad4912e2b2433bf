#include "game/ui/ButtonSound.h"
