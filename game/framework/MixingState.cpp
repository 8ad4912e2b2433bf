// The type registers itself for content where its header is compiled into the program.
#include "game/framework/MixingState.h"
