/*
 * Starts the confirmation clip and gives its key frames the handlers they call back by name.
 * Content validation checks for the closing event, because Done depends on it entirely.
 */
#include "game/ui/animation/PurchaseAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"

// The strings are the names key frames use, so they must stay in step with the authored clips.
void PurchaseAnimation::Methods(eng::MethodTable<PurchaseAnimation>& m) {
  m.Add("PlaySound1", &PurchaseAnimation::PlaySound1);
  m.Add("PlaySound2", &PurchaseAnimation::PlaySound2);
  m.Add("AnimationDone", &PurchaseAnimation::AnimationDone);
}

void PurchaseAnimation::ValidateContent(eng::ContentIssues& issues) {
  const eng::Animation* animation = GetComponent<eng::Animation>();
  if (!animation || !animation->SendsEvent("AnimationDone"))
    issues.Report("", "the confirmation waits for the animation event \"AnimationDone\", but no clip of " +
                          gameObject().name + "'s Animation sends it: the screen would never confirm");
}

bool PurchaseAnimation::Play() {
  eng::Animation* animation = GetComponent<eng::Animation>();
  if (!animation) {
    eng::Debug::LogWarning("PurchaseAnimation on " + gameObject().name + " has no Animation to play");
    return false;
  }
  // A caller that waits for Done needs this result: Done is raised from a key frame, so a clip
  // that did not start never gets there.
  return animation->Play();
}

void PurchaseAnimation::PlaySound1() {
  if (_sound1) _sound1->Play();
}

void PurchaseAnimation::PlaySound2() {
  if (_sound2) _sound2->Play();
}
