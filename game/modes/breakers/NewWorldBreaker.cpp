/*
 * Plays the interlude between two worlds when the rules report a beaten boss. OnStart hides the
 * object and subscribes, OnBossCleared shows it and starts a routine that waits a frame, fills the
 * texts and plays the clip, and AnimationDone hides it again for the next boss.
 */
#include "game/modes/breakers/NewWorldBreaker.h"

#include "engine/core/GameObject.h"
#include "game/framework/pause/PauseControls.h"
#include "game/framework/utils/TextCulture.h"
#include "game/modes/RulesIsland.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/world/segments/World.h"

void NewWorldBreaker::Fields(eng::FieldVisitor& v) {
  v("_rules", _rules);
  v("_animation", _animation);
  v("_worldsCountTextOld", _worldsCountTextOld);
  v("_worldsCountTextNew", _worldsCountTextNew);
  v("_worldTextOld", _worldTextOld);
  v("_worldTextNew", _worldTextNew);
  v("_progressData", _progressData);
  v("itemsToDisbaleWhenAnimationStarts", itemsToDisbaleWhenAnimationStarts);
}

void NewWorldBreaker::OnStart() {
  Breaker::OnStart();
  gameObject().SetActive(false);
  // The cast gives null when the scene's rules are of another type; nothing is then subscribed and
  // the object stays hidden.
  if (!_rules) _rules.Reset(dynamic_cast<RulesIsland*>(GameRules::script()));
  if (RulesIsland* rules = _rules.Get()) {
    rules->BossCleared.Add(this, &NewWorldBreaker::OnBossCleared);
    // OnDestroy removes the handler only if it was added here.
    _listening = true;
  }
}

void NewWorldBreaker::OnDestroy() {
  if (_listening)
    if (RulesIsland* rules = _rules.Get()) rules->BossCleared.Remove(this, &NewWorldBreaker::OnBossCleared);
}

void NewWorldBreaker::OnBossCleared() {
  for (const auto& item : itemsToDisbaleWhenAnimationStarts)
    if (eng::GameObject* go = item.Get()) go->SetActive(false);
  gameObject().SetActive(true);
  StartRoutine(ShowNextFrame());
}

eng::Routine NewWorldBreaker::ShowNextFrame() {
  co_await eng::NextFrame();
  SetTexts();
  if (eng::Animation* animation = _animation.Get()) animation->Play();
}

void NewWorldBreaker::WriteWorldChange(eng::Text* countOld, eng::Text* countNew, eng::Text* nameOld,
                                       eng::Text* nameNew, World* finished, World* entered, int worldsCleared) {
  // One missing world is enough to switch all four texts to the placeholders, so a real name never
  // stands beside a placeholder.
  const bool known = finished && entered;
  if (nameOld) nameOld->SetText(known ? TextCulture::ToUpper(finished->GetCurrentNameTranslated()) : "OLD WORLD");
  if (nameNew) nameNew->SetText(known ? TextCulture::ToUpper(entered->GetCurrentNameTranslated()) : "NEW WORLD");
  // With worldsCleared 3 the texts read "2" and "3".
  if (countOld) countOld->SetText(known ? std::to_string(worldsCleared - 1) : "1");
  if (countNew) countNew->SetText(known ? std::to_string(worldsCleared) : "2");
}

void NewWorldBreaker::SetTexts() {
  RulesIsland* rules = _rules.Get();
  // The rules have switched worlds by now, so GetOldWorld is the finished world and GetWorld the
  // one being entered.
  WriteWorldChange(_worldsCountTextOld.Get(), _worldsCountTextNew.Get(), _worldTextOld.Get(), _worldTextNew.Get(),
                   rules ? rules->GetOldWorld() : nullptr, rules ? rules->GetWorld() : nullptr,
                   _progressData ? _progressData->WorldsCleared() : 1);
}

void NewWorldBreaker::AnimationDone() {
  // The base call comes first, so Done is raised while the object is still active.
  Breaker::AnimationDone();
  gameObject().SetActive(false);
  if (auto* controls = gameObject().GetComponent<PauseControls>()) controls->Resume();
}
