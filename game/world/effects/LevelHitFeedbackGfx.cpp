#include "game/world/effects/LevelHitFeedbackGfx.h"

void LevelHitFeedbackGfx::Play() {
  if (eng::Animation* player = animation.Get()) {
    player->Stop();
    player->Play();
  }
}
