/*
 * Follows streamed segments from creation to destruction and clears the scene when the game is
 * terminated. SegmentCreated leads through a private handler to OnSegmentCreated, which subscribes
 * to the new segment; that segment's Destroyed leads to OnSegmentDestroyed and Unfollow, which
 * takes both handlers off. A mode that overrides these two hooks has to call the base versions to
 * keep the pairing.
 */
#include "game/modes/VenueRules.h"

#include "engine/core/GameObject.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/player/PlayerController.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/props/MaskContainer.h"
#include "game/world/segments/SegmentCreator.h"
#include "game/world/props/VenueAssetsManager.h"

void VenueRules::OnStart() {
  GameRules::OnStart();
  if (SegmentCreator* creator = segmentCreator.Get())
    creator->SegmentCreated.Add(this, &VenueRules::SegmentCreatedHandler);
  else
    eng::Debug::LogWarning("VenueRules: no segment creator set on " + gameObject().name +
                           "; segments are not followed");
}

void VenueRules::OnDestroy() {
  GameRules::OnDestroy();
  if (SegmentCreator* creator = segmentCreator.Get()) {
    creator->SegmentCreated.Remove(this, &VenueRules::SegmentCreatedHandler);
    // The creator's current segment and the last one followed here can differ, so both are
    // unfollowed.
    Unfollow(creator->GetCurrentSegment());
  }
  Unfollow(_followedSegment.Get());
}

void VenueRules::OnSegmentCreated(LevelSegment* segment) {
  if (!segment) return;
  // Only the latest segment is remembered. An earlier one that is still alive keeps its handlers
  // until its own Destroyed is raised.
  _followedSegment.Reset(segment);
  segment->Completed.Add(this, &VenueRules::SegmentCompletedHandler);
  segment->Destroyed.Add(this, &VenueRules::SegmentDestroyedHandler);
}

void VenueRules::OnSegmentDestroyed(LevelSegment* segment) {
  Unfollow(segment);
}

void VenueRules::Unfollow(LevelSegment* segment) {
  if (!segment) return;
  segment->Completed.Remove(this, &VenueRules::SegmentCompletedHandler);
  segment->Destroyed.Remove(this, &VenueRules::SegmentDestroyedHandler);
}

void VenueRules::DispatchTerminateGame() {
  if (VenueAssetsManager* venue = VenueAssetsManager::script()) venue->DestroyActiveAssets();
  if (MaskContainer* mask = MaskContainer::script()) mask->gameObject().SetActive(false);
  if (SegmentCreator* creator = segmentCreator.Get())
    if (LevelSegment* segment = creator->GetCurrentSegment()) {
      // Hidden, not destroyed: the handlers on the segment stay until it is destroyed or the rules
      // are.
      segment->gameObject().SetActive(false);
      // Gathered enemies fight from the scene's root, outside the segment's object: they go too.
      for (const eng::Ref<AITemplate>& enemy : segment->GetEnemies())
        if (AITemplate* fighter = enemy.Get()) fighter->gameObject().SetActive(false);
    }
  if (PlayerController* players =
          playerController.Get() ? playerController.Get() : PlayerController::script())
    players->DisablePlayers();
  // Comes last, so that TerminateGame listeners find the scene already cleared.
  GameRules::DispatchTerminateGame();
}
