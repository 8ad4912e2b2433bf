/*
 * Activation only starts the clip and sets no timer or completion callback, so the step stays
 * current until AllowNext is called.
 */
#include "game/ui/sequence/SequenceItemAnimation.h"

#include "engine/core/GameObject.h"
#include "game/publisher/LogTool.h"

void SequenceItemAnimation::Activate() {
  if (_animation) _animation->Play();
}

void SequenceItemAnimation::AllowNext() {
  LogTool::Log(gameObject().name + "   " + GetType().name + "   SequenceItem.AllowNext();", __FILE__,
               "AllowNext");
  NextSequence();
}
