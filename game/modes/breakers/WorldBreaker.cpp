/*
 * Shows the world's title at the start of a run. OnCreate hides the object and subscribes to
 * StartGame, whose handler passes ShowWorld to the execution queue or, when there is none, calls
 * it directly. ShowWorld activates the object, fills the texts and plays the clip, and
 * AnimationDone hides the object again.
 */
#include "game/modes/breakers/WorldBreaker.h"

#include "engine/core/GameObject.h"
#include "game/framework/ExecutionManager.h"
#include "game/modes/RulesIsland.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/world/segments/World.h"

void WorldBreaker::Fields(eng::FieldVisitor& v) {
  v("_rules", _rules);
  v("_animation", _animation);
  v("_worldsCountText", _worldsCountText);
  v("_worldNameText", _worldNameText);
  v("_progressData", _progressData);
}

void WorldBreaker::Methods(eng::MethodTable<WorldBreaker>& m) {
  m.Add("Pause", &WorldBreaker::Pause);
  m.Add("Resume", &WorldBreaker::Resume);
}

void WorldBreaker::OnCreate() {
  Breaker::OnCreate();
  gameObject().SetActive(false);
  if (!_rules) _rules.Reset(dynamic_cast<RulesIsland*>(GameRules::script()));
  if (RulesIsland* rules = _rules.Get()) {
    rules->StartGame.Add(this, &WorldBreaker::OnStartGame);
    _listening = true;
  }
}

void WorldBreaker::OnDestroy() {
  if (_listening)
    if (RulesIsland* rules = _rules.Get()) rules->StartGame.Remove(this, &WorldBreaker::OnStartGame);
}

void WorldBreaker::OnStartGame() {
  // The queue may run the callback after this object is gone, so it holds a Ref and tests it
  // instead of using a bare this.
  eng::Ref<WorldBreaker> self(this);
  if (ExecutionManager* queue = ExecutionManager::script())
    queue->ExecuteWhenReady([self] {
      if (self) self->ShowWorld();
    });
  else
    ShowWorld();
}

void WorldBreaker::ShowWorld() {
  gameObject().SetActive(true);
  // Without progress data the title shows world 1.
  if (eng::Text* count = _worldsCountText.Get())
    count->SetText(std::to_string(_progressData ? _progressData->WorldsCleared() : 1));
  RulesIsland* rules = _rules.Get();
  // Without a current world the name text keeps what it had, and the clip still plays.
  if (World* world = rules ? rules->GetWorld() : nullptr)
    if (eng::Text* name = _worldNameText.Get()) name->SetText(world->GetCurrentNameTranslated());
  if (eng::Animation* animation = _animation.Get()) animation->Play("Show");
}

void WorldBreaker::AnimationDone() {
  Breaker::AnimationDone();
  gameObject().SetActive(false);
}
