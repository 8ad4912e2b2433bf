// Included once so the type registers for content.
#include "game/framework/BoosterVisualOfflineEarnings.h"
