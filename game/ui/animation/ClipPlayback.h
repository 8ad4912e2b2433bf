#pragma once
// Playing a keyframed player's clip by its place in the player's list, for screens whose clips are
// authored in order ("the first clip plays when the screen opens") rather than by name.
namespace eng {
class Animation;
}

class ClipPlayback {
 public:
  // Plays the index-th state of the player (its clips in list order, then the default clip),
  // stopping the others. False when there is no player or no such clip.
  static bool PlayAt(eng::Animation* animation, int index);
};
