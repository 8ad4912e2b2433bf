#pragma once
// A platform configuration; the asset's identity is what names it.
#include "engine/core/Asset.h"

class TarnwickSettings : public eng::Asset {
  ENG_TYPE(TarnwickSettings, eng::Asset)
};
