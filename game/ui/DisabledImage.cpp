#include "game/ui/DisabledImage.h"
