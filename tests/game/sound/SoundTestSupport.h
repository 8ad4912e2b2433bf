#pragma once
// Shared by the sound tests: the preference store in a temporary folder, a template registry, and
// helpers to make synthesised sources and the game's mixer.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/SynthSound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/support/FakeResources.h"
#include "support/TempDir.h"

namespace soundtest {

// A mixer with a music bus and the game's three snapshots.
inline void FillMixer(eng::AudioMixerAsset& mixer) {
  mixer.path = "sounds/GameMixer.json";
  mixer.buses = {{"Music", 1.0f}, {"Effects", 1.0f}};
  mixer.snapshots = {{"EndGame", {{"Music", 0.2f, 800.0f}}},
                     {"BossIntro", {{"Music", 0.5f, 0.0f}}},
                     {"LevelStart", {{"Music", 1.0f, 22000.0f}}}};
}

struct SoundFixture : ::testing::Test {
  test::TempDir dir{"brumlo-sound"};
  test::FakeResources resources;
  eng::LogCapture log;
  eng::SynthSound blip;  // 0.1 s

  SoundFixture() {
    eng::Prefs::Open(dir.Path());
    blip.name = "blip";
    blip.description.duration = 0.1f;
  }
  ~SoundFixture() override { eng::Prefs::Close(); }

  eng::SoundSource* MakeSource(const std::string& name, eng::GameObject* parent = nullptr) {
    eng::GameObject* go = eng::Engine::Current().CreateObject(name);
    if (parent) go->transform().SetParent(&parent->transform());
    auto* s = go->AddComponent<eng::SoundSource>();
    s->synth = &blip;
    return s;
  }
};

}  // namespace soundtest
