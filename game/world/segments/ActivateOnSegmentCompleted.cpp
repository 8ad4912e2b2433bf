/*
 * Switches a list of objects on when a segment reports completion. The segment is the one set in
 * the field, or else one found through the object's parents.
 */
#include "game/world/segments/ActivateOnSegmentCompleted.h"

#include "engine/core/GameObject.h"
#include "game/world/segments/LevelSegment.h"

void ActivateOnSegmentCompleted::Fields(eng::FieldVisitor& v) {
  v("segment", segment);
  v("objects", objects);
}

void ActivateOnSegmentCompleted::OnStart() {
  LevelSegment* s = segment ? segment.Get() : gameObject().GetComponentInParent<LevelSegment>();
  if (!s) return;
  s->Completed.Add(this, &ActivateOnSegmentCompleted::OnCompleted);
  // Keeps the segment actually subscribed to, which may not be the one in the field, so OnDestroy
  // unsubscribes from the right one.
  _subscribed.Reset(s);
}

void ActivateOnSegmentCompleted::OnDestroy() {
  if (LevelSegment* s = _subscribed.Get()) s->Completed.Remove(this, &ActivateOnSegmentCompleted::OnCompleted);
  _subscribed.Reset();
}

void ActivateOnSegmentCompleted::OnCompleted() {
  for (auto& o : objects)
    if (eng::GameObject* go = o.Get()) go->SetActive(true);
}
