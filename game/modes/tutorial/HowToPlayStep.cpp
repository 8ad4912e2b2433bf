/*
 * Switches one tutorial step and its segment object on and off, and plays the sound and animations
 * of its completion before DelayedComplete is invoked.
 */
#include "game/modes/tutorial/HowToPlayStep.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/fighters/player/PlayerController.h"
#include "game/sound/RandomSound.h"
#include "game/world/segments/SegmentStartPosition.h"

void HowToPlayStep::Fields(eng::FieldVisitor& v) {
  v("playerController", playerController);
  v("_segment", _segment);
  v("_disableIslandOnComplete", _disableIslandOnComplete);
  v("start", start);
  v("completeSound", completeSound);
  v("completeAnimations", completeAnimations);
}

// Registers the method under the name that Invoke in StepCompleted uses; the two must match.
void HowToPlayStep::Methods(eng::MethodTable<HowToPlayStep>& m) { m.Add("DelayedComplete", &HowToPlayStep::DelayedComplete); }

Player* HowToPlayStep::GetPlayer() const {
  PlayerController* players = playerController ? playerController.Get() : PlayerController::script();
  return players ? players->GetPlayer() : nullptr;
}

void HowToPlayStep::ActivateStep() {
  gameObject().SetActive(true);
  if (_segment && !_segment->activeSelf()) _segment->SetActive(true);
}

void HowToPlayStep::DeactivateStep() {
  gameObject().SetActive(false);
  // The segment stays visible unless the flag is set.
  if (_disableIslandOnComplete && _segment) _segment->SetActive(false);
}

void HowToPlayStep::StepCompleted() {
  if (RandomSound* sound = completeSound.Get()) sound->Play();
  bool anyClip = false;
  for (auto& animation : completeAnimations) {
    // Empty entries are skipped and do not count as a clip.
    if (!animation) continue;
    animation->Play();
    anyClip = true;
  }
  // Leaves one second for the animations; with none played the delay is 0.
  Invoke("DelayedComplete", anyClip ? 1.0f : 0.0f);
}
