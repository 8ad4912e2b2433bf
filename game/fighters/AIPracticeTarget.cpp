#include "game/fighters/AIPracticeTarget.h"
