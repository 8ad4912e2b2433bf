#pragma once
// One step of a Sequence. The step decides by itself when it is done and says so by raising Next;
// the sequence then hides it (unless keepActive) and starts the following step. The sequence never
// measures time: every delay lives in the steps.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class SequenceItem : public eng::Component {
  ENG_TYPE(SequenceItem, eng::Component)

  // Raised when the step is done. The running sequence listens only after Activate returned, so a
  // step that raises Next from inside Activate does not advance it.
  eng::Event<> Next;
  // A kept step is never deactivated, activated or destroyed by the sequence.
  bool keepActive = false;
  // Seconds of scaled game time NextSequenceDelay waits.
  float delay = 0;

  void Fields(eng::FieldVisitor& v) {
    v("keepActive", keepActive);
    v("delay", delay);
  }
  static void Methods(eng::MethodTable<SequenceItem>& m) {
    m.Add("NextSequence", &SequenceItem::NextSequence);
    m.Add("NextSequenceDelay", &SequenceItem::NextSequenceDelay);
  }

  // Called by the sequence when the step becomes active; empty here.
  virtual void Activate() {}
  // Logs type name + "nextsequence+" + object name, then raises Next.
  virtual void NextSequence();
  // Raises Next (without a log line) after `delay` seconds of game time. Each call starts its own
  // wait; the waits end with the component.
  virtual void NextSequenceDelay();

 private:
  eng::Routine RaiseNextAfter(float seconds);
};
