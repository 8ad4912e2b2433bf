#pragma once
// The base of every mode that plays on streamed segments: it follows the segment creator and binds
// the live segment's Completed and Destroyed to the virtual OnSegmentCompleted and
// OnSegmentDestroyed, so the modes' overrides receive them. A destroyed segment no longer reaches
// the rules; destroying the rules removes their handlers from the live segment.
#include "game/modes/GameRules.h"

class LevelSegment;

class VenueRules : public GameRules {
  ENG_TYPE(VenueRules, GameRules)

  // Raised once per completed segment by the modes that count levels.
  eng::Event<> OnLevelCompleted;

  // The GameRules start, then follows SegmentCreated. Runs before the creator's start in a game
  // scene, so the first segment is followed too.
  void OnStart() override;
  void OnDestroy() override;

  virtual void OnSegmentCreated(LevelSegment* segment);
  virtual void OnSegmentDestroyed(LevelSegment* segment);
  virtual void OnSegmentCompleted() {}
  // Venue dressing removed, arena hidden, live segment and its enemies hidden, players disabled,
  // then the GameRules version (default layer paused, TerminateGame).
  void DispatchTerminateGame() override;

 private:
  // Forwards to the virtual hook, so that the subscription stays removable by (owner, method).
  void SegmentCompletedHandler() { OnSegmentCompleted(); }
  void SegmentDestroyedHandler(LevelSegment* segment) { OnSegmentDestroyed(segment); }
  void SegmentCreatedHandler(LevelSegment* segment) { OnSegmentCreated(segment); }
  void Unfollow(LevelSegment* segment);

  eng::Ref<LevelSegment> _followedSegment;
};
