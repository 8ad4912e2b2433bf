#include "game/fighters/AIHorse.h"
