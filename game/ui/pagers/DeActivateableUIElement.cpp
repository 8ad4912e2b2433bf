// Compiles the header once into the library: that is what registers its type for content.
#include "game/ui/pagers/DeActivateableUIElement.h"
