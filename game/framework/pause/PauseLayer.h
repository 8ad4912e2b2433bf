#pragma once
// A pause layer: the asset's identity is the layer (compared by identity, no fields).
#include "engine/core/Asset.h"

class PauseLayer : public eng::Asset {
  ENG_TYPE(PauseLayer, eng::Asset)
};
