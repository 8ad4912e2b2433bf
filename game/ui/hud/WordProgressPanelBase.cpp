/*
 * Turns the rules' progress share into a marker index and draws the line up to that marker. Levels
 * gives the count n, SetupGfx makes n + 1 markers and line points, and OnWorldProgress fills them
 * from ReachedIndex. The derived panels decide only positions and extras, through virtual calls
 * made during the build.
 */
#include "game/ui/hud/WordProgressPanelBase.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/modes/RulesIsland.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/publisher/LogTool.h"

void WordProgressPanelBase::Fields(eng::FieldVisitor& v) {
  v("_rules", _rules);
  v("_progreesData", _progreesData);
  v("currentWorldNumber", currentWorldNumber);
  v("nextWorldNumber", nextWorldNumber);
  v("markerIsland", markerIsland);
  v("markerBoss", markerBoss);
  v("line", line);
}

int WordProgressPanelBase::Levels() const {
  const RulesIsland* rules = _rules.Get();
  const int n = rules ? rules->GetLevelsBeforeBoss() : RulesIsland::LEVEL_BEFORE_BOSS;
  // A negative count becomes 0, which leaves a single step, the boss marker, and keeps the vector
  // sizes valid.
  return n > 0 ? n : 0;
}

void WordProgressPanelBase::OnStart() {
  if (RulesIsland* rules = _rules.Get()) {
    rules->WorldProgress.Add(this, &WordProgressPanelBase::OnWorldProgress);
    rules->BossCleared.Add(this, &WordProgressPanelBase::OnBossCleared);
    // Remembers which rules hold the handlers, so OnDestroy removes them from that object even if
    // `_rules` has been changed since.
    _subscribed.Reset(rules);
  }
  Build();
}

void WordProgressPanelBase::Build() {
  if (markerIsland) markerIsland->gameObject().SetActive(false);
  if (markerBoss) markerBoss->gameObject().SetActive(false);
  SetupGfx();
  // Needs the markers from SetupGfx, as the update returns early while their number does not
  // match. The call is virtual, so a derived panel's version runs.
  OnWorldProgress();
}

void WordProgressPanelBase::OnDestroy() {
  if (RulesIsland* rules = _subscribed.Get()) {
    rules->WorldProgress.Remove(this, &WordProgressPanelBase::OnWorldProgress);
    rules->BossCleared.Remove(this, &WordProgressPanelBase::OnBossCleared);
  }
}

void WordProgressPanelBase::SetupGfx() {
  const int n = Levels();
  // Entries start empty and stay so where a template is missing; readers of `_markers` check for
  // that.
  _markers.assign(static_cast<size_t>(n) + 1, {});
  _linePositions.assign(static_cast<size_t>(n) + 1, eng::Vec3{});
  if (eng::UiLine* l = line.Get()) l->SetPositionCount(n + 1);
  if (!markerIsland) return;
  // Both kinds of marker go under the island template's parent, so their local positions share one
  // origin.
  eng::Transform* parent = markerIsland->transform().parent();
  for (int i = 0; i <= n; ++i) {
    ProgressStepGfx* original = i < n ? markerIsland.Get() : markerBoss.Get();
    if (!original) continue;
    // The first marker and the boss marker get no jitter, which keeps both ends of the line on the
    // axis.
    const int jitter = (i > 0 && i < n) ? eng::Random::Range(-5, 5) : 0;
    eng::GameObject* go = eng::Instantiate(original->gameObject(), parent, false);
    // Placed once active: a UI rectangle made on activation would take back its authored place.
    go->SetActive(true);
    go->transform().SetLocalPosition(MarkerPosition(i, jitter));
    _markers[static_cast<size_t>(i)].Reset(go->GetComponent<ProgressStepGfx>());
  }
  LayoutExtras(n);
}

float WordProgressPanelBase::GetShownProgress() const {
  const RulesIsland* rules = _rules.Get();
  return rules ? rules->GetWorldProgress() : 0.0f;
}

// Half of 5 levels is 2.5 and gives marker 2; a full share gives 5, the boss marker.
int WordProgressPanelBase::ReachedIndex() const {
  const int n = Levels();
  const double progress = static_cast<double>(GetShownProgress());
  // Rounded down, but not below a whole level that the float share only just misses: 7 of 10
  // levels is stored as 0.699999988, which must still reach marker 7.
  double k = std::floor(progress * static_cast<double>(n) + PROGRESS_TOLERANCE);
  if (!(k >= 0)) k = 0;  // NaN and below 0
  // Index n is the last marker, so a share above 1 must not go past it.
  if (k > n) k = n;
  return static_cast<int>(k);
}

void WordProgressPanelBase::OnWorldProgress() {
  const int n = Levels();
  // The level count is read anew each time; if it no longer fits the markers built, indexing by it
  // could leave the vectors.
  if (_markers.size() != static_cast<size_t>(n) + 1) return;
  const int k = ReachedIndex();
  auto localOf = [this](int i) {
    ProgressStepGfx* m = _markers[static_cast<size_t>(i)].Get();
    return m ? m->transform().localPosition() : eng::Vec3{};
  };
  for (int i = 0; i < k; ++i) _linePositions[static_cast<size_t>(i)] = localOf(i);
  // Passed is called on the reached marker alone, not on those before it.
  if (ProgressStepGfx* reached = _markers[static_cast<size_t>(k)].Get()) reached->Passed();
  // The remaining points are stacked on the reached marker, so the line ends there: with n = 3 and
  // k = 1 the points are markers 0, 1, 1, 1.
  for (int i = k; i <= n; ++i) _linePositions[static_cast<size_t>(i)] = localOf(k);
  if (eng::UiLine* l = line.Get())
    for (int i = 0; i <= n; ++i) l->SetPosition(i, _linePositions[static_cast<size_t>(i)]);
  // Without progress data the panel shows worlds 1 and 2.
  const int worlds = _progreesData ? _progreesData->WorldsCleared() : 1;
  if (eng::Text* t = currentWorldNumber.Get()) t->SetText(std::to_string(worlds));
  // Widened before adding, so the largest int does not overflow.
  if (eng::Text* t = nextWorldNumber.Get()) t->SetText(std::to_string(static_cast<long long>(worlds) + 1));
}

void WordProgressPanelBase::OnBossCleared() {
  LogTool::Log(std::string(GetType().name) + BossClearedLine(), __FILE__, "OnBossCleared");
  for (const auto& marker : _markers)
    if (ProgressStepGfx* m = marker.Get()) m->NotPassed();
}
