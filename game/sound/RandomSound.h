#pragma once
// Plays one of several sound sources, at random or in list order, with a random pitch in a range.
// With a cooldown, a play is refused while less real time than `globalCooldown` has passed since any
// RandomSound last played a source of the same object name (the times are shared by every
// RandomSound for the run). A refused play counts nothing, so a sequence repeats that index next.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"

class RandomSound : public eng::Component, public eng::ContentValidated {
  ENG_TYPE(RandomSound, eng::Component)

  std::vector<eng::Ref<eng::SoundSource>> _sounds;  // every entry is expected to be set
  bool _sequence = false;
  float _pitchMin = 1, _pitchMax = 1;
  bool _playOnStart = false;
  float globalCooldown = 0;  // seconds of real time; 0 or less: off
  int _plays = 0;

  void Fields(eng::FieldVisitor& v) {
    v("_sounds", _sounds);
    v("_sequence", _sequence);
    v("_pitchMin", _pitchMin);
    v("_pitchMax", _pitchMax);
    v("_playOnStart", _playOnStart);
    v("globalCooldown", globalCooldown);
    v("_plays", _plays);
  }
  static void Methods(eng::MethodTable<RandomSound>& m) {
    m.Add("PlayAndMoveToRoot", &RandomSound::PlayAndMoveToRoot);
  }

  // The source played (with moveToRootMode, the detached copy's), or nullptr when there are no
  // candidates, the cooldown refuses, or the chosen entry is empty (logged, not counted).
  eng::SoundSource* Play(bool moveToRootMode = false);
  // Play(true): a copy at the scene root plays on through scene loads and removes itself when done.
  void PlayAndMoveToRoot() { Play(true); }

  void OnStart() override;
  void ValidateContent(eng::ContentIssues& issues) override;

  // Real time of the last play per source object name, shared by every RandomSound of the run.
  static std::map<std::string, float>& PlayTimes();
};
