#include "game/world/Camera2DOffset.h"

// Registers the plugin type for content; the plugin has no out-of-line behaviour.
