/*
 * Checks that a pop-up's animation can end it, and replays that animation on demand.
 */
#include "game/world/effects/LevelHitFeedbackGfx.h"

#include "engine/core/GameObject.h"

void LevelHitFeedbackGfx::ValidateContent(eng::ContentIssues& issues) {
  const eng::Animation* player = animation.Get();
  // An empty field falls back to the Animation on the same object for this check only; Play uses
  // the field alone.
  if (!player) player = gameObject().GetComponent<eng::Animation>();
  if (!player || !player->SendsEvent("AnimationDone"))
    issues.Report("animation", "the pop-up waits for the animation event \"AnimationDone\", but no clip of " +
                                   gameObject().name + "'s Animation sends it: it would never leave the screen");
}

void LevelHitFeedbackGfx::Play() {
  if (eng::Animation* player = animation.Get()) {
    // Stopping first makes a clip already under way start over.
    player->Stop();
    player->Play();
  }
}
