#pragma once
// A sound source with a watcher: after Play, it checks at once and then once per frame whether the
// source still sounds, and calls SoundDone as soon as it has stopped. onSoundDone is raised once per
// play; onDestroy when the component is destroyed.
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AdvancedSound : public eng::Component {
  ENG_TYPE(AdvancedSound, eng::Component)

  eng::Event<AdvancedSound*> onSoundDone;
  eng::Event<AdvancedSound*> onDestroy;
  // When empty at start, the source on the same object.
  eng::Ref<eng::SoundSource> sound;

  void Fields(eng::FieldVisitor& v) { v("sound", sound); }
  static void Methods(eng::MethodTable<AdvancedSound>& m) { m.Add("Play", &AdvancedSound::Play); }

  // Nothing without a source; else plays it and starts the watcher (a play under way restarts).
  void Play();
  // Ends the watcher, stops and rewinds the source, raises onSoundDone(this).
  virtual void SoundDone();
  bool IsWatching() const { return _watching; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  eng::Routine Watch();
  eng::RoutineHandle _watcher{};
  bool _watching = false;
};
