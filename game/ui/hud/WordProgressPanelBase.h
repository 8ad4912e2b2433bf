#pragma once
// What the vertical and horizontal world-progress panels share: at start they lay out one marker
// per level before the boss plus the boss marker (copies of the two marker templates, 40 units
// apart from 60, the inner ones jittered by -5..4 across the line), follow the island rules'
// WorldProgress (the line runs up to the marker of the level reached, which is passed; the world
// numbers show WorldsCleared and WorldsCleared + 1) and un-pass every marker on BossCleared.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiLine.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/ProgressStepGfx.h"

class RulesIsland;
class VenueProgressData;

class WordProgressPanelBase : public eng::Component {
  ENG_TYPE(WordProgressPanelBase, eng::Component)

  static constexpr float STEP = 40.0f;
  static constexpr float FIRST = 60.0f;
  static constexpr float NEXT_NUMBER_GAP = 120.0f;
  // Levels' worth of progress below a whole level still counted as that level.
  static constexpr double PROGRESS_TOLERANCE = 1e-4;

  eng::Ref<RulesIsland> _rules;
  VenueProgressData* _progreesData = nullptr;
  eng::Ref<eng::Text> currentWorldNumber;
  eng::Ref<eng::Text> nextWorldNumber;
  eng::Ref<ProgressStepGfx> markerIsland;
  eng::Ref<ProgressStepGfx> markerBoss;
  eng::Ref<eng::UiLine> line;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  void SetupGfx();
  virtual void OnWorldProgress();
  void OnBossCleared();

  const std::vector<eng::Ref<ProgressStepGfx>>& Markers() const { return _markers; }
  const std::vector<eng::Vec3>& LinePositions() const { return _linePositions; }
  // The number of markers passed by the current progress: floor(progress x levels), 0..levels
  // (a share that misses a whole level by float rounding only counts as that level).
  int ReachedIndex() const;
  // The share of the world's levels the panel shows as cleared: the island rules' world progress
  // (0 without rules).
  virtual float GetShownProgress() const;

 protected:
  // Where marker i sits with jitter j, along the panel's axis.
  virtual eng::Vec3 MarkerPosition(int i, int jitter) const = 0;
  // The panel's own extras after the markers are made.
  virtual void LayoutExtras(int /*levels*/) {}
  virtual const char* BossClearedLine() const = 0;
  int Levels() const;
  // What a start does after subscribing: hides the templates, lays out the markers and shows the
  // progress once.
  void Build();

 private:
  std::vector<eng::Ref<ProgressStepGfx>> _markers;
  std::vector<eng::Vec3> _linePositions;
  eng::Ref<RulesIsland> _subscribed;
};
