#include "game/online/LocalPrefsLeaderboard.h"
