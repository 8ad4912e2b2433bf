#include "game/ui/overlays/screens/OverlayUnlockPowermove.h"

// Compiles the header once into the library: that is what registers its type for content.
