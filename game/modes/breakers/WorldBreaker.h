#pragma once
// The world's title when a run starts: at the rules' StartGame (queued on the execution queue) it
// shows the number of the world (worlds cleared) and the current world's name in the player's
// language, playing "Show". Key frames call Pause and Resume (both nothing) and AnimationDone,
// which raises Done and hides it.
#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/modes/Breaker.h"

class RulesIsland;
class VenueProgressData;

class WorldBreaker : public Breaker {
  ENG_TYPE(WorldBreaker, Breaker)

  // The scene's island rules; none finds the scene's rules object when starting.
  // The scene's island rules; none finds the scene's rules object when starting.
  eng::Ref<RulesIsland> _rules;
  eng::Ref<eng::Animation> _animation;
  eng::Ref<eng::Text> _worldsCountText;
  eng::Ref<eng::Text> _worldNameText;
  VenueProgressData* _progressData = nullptr;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<WorldBreaker>& m);

  // Hides the title and follows StartGame already when created: the rules start the game in their
  // own start, which may come before this component's.
  void OnCreate() override;
  void OnDestroy() override;
  void AnimationDone() override;
  void Pause() {}
  void Resume() {}
  void ShowWorld();

 private:
  void OnStartGame();
  bool _listening = false;
};
