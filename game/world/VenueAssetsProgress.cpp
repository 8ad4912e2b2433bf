#include "game/world/VenueAssetsProgress.h"

// Registers the decoration type for content; its behaviour is inline.
