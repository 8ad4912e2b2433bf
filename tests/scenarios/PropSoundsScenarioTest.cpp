// The props' sounds in the test arena from content, headless on the virtual clock with a headless
// audio system: a fighter running through a grass tuft rustles it (once per cooldown, none in the
// scene's first moments), and the gulls cry now and then, each on its own random wait.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/sound/CollisionSoundWithCooldown.h"
#include "game/sound/RandomIntervalSound.h"
#include "game/world/props/Grass.h"
#include "game/world/props/Seagul.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct PropSoundsScenario : test::ContentSceneFixture {
  PropSoundsScenario() : ContentSceneFixture("brumlo-prop-sounds") {}
  ~PropSoundsScenario() override { eng::SceneManager::LoadSceneNow("Empty"); }  // sounds go before the audio

  eng::AudioSystem audio{engine, eng::AudioOutputMode::Headless};
};

TEST_F(PropSoundsScenario, AFighterRunningThroughGrassRustlesItOncePerCooldown) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  engine.RunSeconds(1);
  Player* player = PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
  ASSERT_NE(player, nullptr);
  eng::GameObject* tuft = nullptr;
  for (Grass* grass : eng::FindObjectsOfType<Grass>())
    if (grass->gameObject().name == "Grass3") tuft = &grass->gameObject();
  ASSERT_NE(tuft, nullptr);
  ASSERT_NE(tuft->GetComponent<CollisionSoundWithCooldown>(), nullptr);
  auto* rustle = tuft->GetComponent<eng::SoundSource>();
  ASSERT_NE(rustle, nullptr);
  EXPECT_FALSE(rustle->isPlaying());

  // Plays begun while the fighter runs at `speed` for `frames` frames.
  int starts = 0;
  bool was = false;
  float last = 0;
  auto run = [&](float speed, int frames) {
    player->thisRigidbody->SetVelocity({speed, 0});
    for (int i = 0; i < frames; ++i) {
      engine.Frame();
      const bool playing = rustle->isPlaying();
      if (playing && (!was || rustle->time() < last)) ++starts;
      was = playing;
      last = rustle->time();
    }
  };
  const eng::Vec2 from = tuft->transform().position2() + eng::Vec2{-2.5f, 0};
  auto toTheLeft = [&] {
    player->transform().SetPosition(eng::Vec3{from.x, from.y, 0});
    player->thisRigidbody->SetPosition(from);
  };
  toTheLeft();
  run(20, 12);  // through the tuft and out on its right
  EXPECT_EQ(starts, 1) << "the tuft rustles as the fighter passes";
  run(-20, 6);  // straight back through it within the cooldown
  EXPECT_EQ(starts, 1) << "no second rustle within the cooldown";
  run(0, 60);
  toTheLeft();
  run(20, 12);  // and again, once the cooldown is over
  EXPECT_EQ(starts, 2);
}

TEST_F(PropSoundsScenario, TheGullsCryNowAndThenEachOnItsOwnWait) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  engine.RunFrames(5);  // the spawner makes its gulls one per frame
  const std::vector<Seagul*> gulls = eng::FindObjectsOfType<Seagul>();
  ASSERT_GE(gulls.size(), 2u);
  std::map<const Seagul*, int> cries;
  std::map<const Seagul*, bool> wasPlaying;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    engine.Frame();
    for (const Seagul* gull : gulls) {
      auto* cry = gull->gameObject().GetComponent<eng::SoundSource>();
      ASSERT_NE(cry, nullptr);
      const bool playing = cry->isPlaying();
      if (playing && !wasPlaying[gull]) ++cries[gull];
      wasPlaying[gull] = playing;
    }
  }
  for (const Seagul* gull : gulls) {
    ASSERT_NE(gull->gameObject().GetComponent<RandomIntervalSound>(), nullptr);
    // Waits of 6 to 14 s: in 30 s each gull cries twice to five times.
    EXPECT_GE(cries[gull], 2);
    EXPECT_LE(cries[gull], 5);
  }
}

}  // namespace
