#pragma once
// Marks where a fighter enters a segment: its position inside the segment is the entry point. The
// rules bring the player to the first one; the versus rules use the list in order, one per player.
#include "engine/core/Component.h"

class SegmentStartPosition : public eng::Component {
  ENG_TYPE(SegmentStartPosition, eng::Component)
};
