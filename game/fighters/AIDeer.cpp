#include "game/fighters/AIDeer.h"
