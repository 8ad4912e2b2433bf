/*
 * Turns queued descriptions into live segments. LoadOneToCache is the one place that adds to the
 * queue, and CreateSegment takes from its front and lets AddNextSegment build the copy. Each
 * description taken is replaced, by AddNextSegment on success or by CreateSegment after a failure,
 * so the queue keeps its length while the randomizer delivers.
 */
#include "game/world/segments/SegmentCreator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/modes/GameRules.h"
#include "game/world/segments/LevelCacher.h"
#include "game/world/segments/LevelRandomizer.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"

void SegmentCreator::Fields(eng::FieldVisitor& v) {
  v("levelRandomizer", levelRandomizer);
}

void SegmentCreator::OnCreate() {
  _levelCacher.Reset(GetComponent<LevelCacher>());
  if (!_levelCacher)
    eng::Debug::LogError("SegmentCreator on " + gameObject().name +
                         " has no LevelCacher on its object: add one; templates load only when needed");
}

void SegmentCreator::OnStart() {
  LoadOneToCache();
  LoadOneToCache();
  CreateSegment();
}

void SegmentCreator::LoadOneToCache() {
  LevelRandomizer* randomizer = levelRandomizer.Get();
  LevelSegmentData* data = randomizer ? randomizer->GetNextSegment() : nullptr;
  // Null never enters the queue, so AddNextSegment can use its description without a test.
  if (!data) return;
  _nextSegments.push_back(data);
  if (LevelCacher* cacher = _levelCacher.Get()) cacher->CacheAsync(data->levelPath);
}

LevelSegment* SegmentCreator::CreateSegment() {
  if (_nextSegments.empty()) {
    eng::Debug::LogError(
        "SegmentCreator.CreateSegment: no segment is queued (the randomizer ran dry); "
        "Flush after giving it a new world");
    return nullptr;
  }
  // Bounded: a randomizer that keeps handing out the same broken description must not loop forever.
  for (size_t attempts = _nextSegments.size() + 2; attempts > 0 && !_nextSegments.empty(); --attempts) {
    LevelSegmentData* data = _nextSegments.front();
    _nextSegments.erase(_nextSegments.begin());
    if (LevelSegment* segment = AddNextSegment(data)) return segment;
    LoadOneToCache();  // the skipped description's place in the queue
  }
  eng::Debug::LogError("SegmentCreator.CreateSegment: no queued segment could be created");
  return nullptr;
}

LevelSegment* SegmentCreator::AddNextSegment(LevelSegmentData* data) {
  LevelSegment* cached = LevelCacher::GetSegment(data->levelPath);
  if (!cached) {
    // The background load may not have finished or may never have started, so the template is
    // requested here and looked up again at once.
    LevelCacher::Cache(data->levelPath);
    cached = LevelCacher::GetSegment(data->levelPath);
  }
  if (!cached) {
    eng::Debug::LogError("SegmentCreator: no segment template at " + data->levelPath + " (" + data->name +
                         "); the segment is skipped");
    return nullptr;
  }
  eng::GameObject* copy = eng::Instantiate(cached->gameObject(), &transform(), false);
  LevelSegment* segment = copy ? copy->GetComponent<LevelSegment>() : nullptr;
  if (!segment) return nullptr;
  // Both are set while the new segment is still to be activated, so code that runs on activation
  // can already read them.
  segment->rules.Reset(GameRules::script());
  segment->data = data;
  // The old segment goes only after the new copy has proved usable; a failed attempt leaves it
  // live.
  if (LevelSegment* old = _currentSegment.Get()) eng::Destroy(&old->gameObject());
  copy->SetActive(true);
  _currentSegment.Reset(segment);
  // Refilled before the event, so its handlers see the queue as it stands after this segment.
  LoadOneToCache();
  SegmentCreated(segment);
  return segment;
}

// The live segment stays; only what follows it is drawn anew.
void SegmentCreator::Flush() {
  _nextSegments.clear();
  LoadOneToCache();
  LoadOneToCache();
}
