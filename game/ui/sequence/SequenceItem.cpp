/*
 * Gives a step two ways to raise Next: at once with a log line, or from a routine after a wait.
 */
#include "game/ui/sequence/SequenceItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SequenceItem::NextSequence() {
  eng::Debug::Log(GetType().name + "nextsequence+" + gameObject().name);
  Next();
}

void SequenceItem::NextSequenceDelay() {
  StartRoutine(RaiseNextAfter(delay));
}

eng::Routine SequenceItem::RaiseNextAfter(float seconds) {
  co_await eng::WaitSeconds(seconds);
  Next();
}
