#pragma once
// Streams the play segments of a scene, one live segment at a time. It keeps the next two
// descriptions from its randomizer queued, their templates loading in the background through the
// LevelCacher on its own object, so creating a segment normally only instantiates a template
// already in memory (the first one of a scene is usually loaded at once).
//
// Start: two descriptions queued, then CreateSegment. CreateSegment: the first queued description
// becomes the live segment (instantiated under this object and activated, its `rules` and `data`
// set), the previous live segment is destroyed (at the end of the frame, so its Destroyed comes
// after SegmentCreated), one more description is queued, then SegmentCreated(new segment) is raised.
// The randomizer must be ready before this component starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class LevelCacher;
class LevelRandomizer;
class LevelSegment;
class LevelSegmentData;

class SegmentCreator : public eng::Component {
  ENG_TYPE(SegmentCreator, eng::Component)

  eng::Event<LevelSegment*> SegmentCreated;
  eng::Ref<LevelRandomizer> levelRandomizer;

  void Fields(eng::FieldVisitor& v);

  // Takes the LevelCacher of this object.
  void OnCreate() override;
  void OnStart() override;

  // Makes the next queued description the live segment (see above). A description whose template
  // cannot be loaded is logged and skipped for the next one. With nothing queued it logs an error
  // and changes nothing. Returns the new live segment or nullptr.
  LevelSegment* CreateSegment();
  // Empties the queue and queues two fresh descriptions; loads already running go on.
  void Flush();
  LevelSegment* GetCurrentSegment() const { return _currentSegment.Get(); }
  const std::vector<LevelSegmentData*>& GetNextSegments() const { return _nextSegments; }
  LevelCacher* GetLevelCacher() const { return _levelCacher.Get(); }

 private:
  // Queues one description from the randomizer and starts caching its template; none: nothing.
  void LoadOneToCache();
  LevelSegment* AddNextSegment(LevelSegmentData* data);

  eng::Ref<LevelSegment> _currentSegment;
  std::vector<LevelSegmentData*> _nextSegments;
  eng::Ref<LevelCacher> _levelCacher;
};
