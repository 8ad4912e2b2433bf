// The props' sounds in the test arena from content, headless on the virtual clock with a headless
// audio system: a fighter running through a grass tuft rustles it (once per cooldown, none in the
// scene's first moments), and the gulls cry now and then, each on its own random wait. The rolling
// props follow their speed: the barrel's rumble (louder and brighter as it spins) and its scrape
// while a fighter leans on it, the cart wheel's grind while touched and its spokes' clacks, and the
// mill creaks on its own clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <map>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/sound/CollisionSoundLooped.h"
#include "game/sound/CollisionSoundWithCooldown.h"
#include "game/sound/LoopedSoundBasedOnAngularVel.h"
#include "game/sound/PlaySoundFromAnimation.h"
#include "game/sound/RandomSoundWithVolumeBasedOnAngularVel.h"
#include "game/sound/RandomIntervalSound.h"
#include "game/world/props/Grass.h"
#include "game/world/props/Seagul.h"
#include "BuildPaths.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct PropSoundsScenario : test::ContentSceneFixture {
  PropSoundsScenario() : ContentSceneFixture("brumlo-prop-sounds") {}
  ~PropSoundsScenario() override { eng::SceneManager::LoadSceneNow("Empty"); }  // sounds go before the audio

  eng::AudioSystem audio{engine, eng::AudioOutputMode::Headless};

  static eng::GameObject* Object(const std::string& name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go;
  }
  static eng::SoundSource* SourceAt(eng::GameObject& go, const std::string& child = "") {
    eng::Transform* node = child.empty() ? &go.transform() : go.transform().Find(child);
    return node ? node->gameObject().GetComponent<eng::SoundSource>() : nullptr;
  }
  // The prop's body holds the speed it is given: no drag slows it between the reads.
  static eng::Rigidbody2D* SteadyBody(eng::GameObject& go) {
    auto* body = go.GetComponent<eng::Rigidbody2D>();
    if (body) {
      body->SetDrag(0);
      body->SetAngularDrag(0);
    }
    return body;
  }
  // Sets the player's fighter `distance` from the prop's centre (to its left) and keeps it there.
  static void PlayerBeside(eng::GameObject& prop, float distance) {
    Player* player = PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
    ASSERT_NE(player, nullptr);
    const eng::Vec2 at = prop.transform().position2() + eng::Vec2{-distance, 0};
    player->thisRigidbody->SetVelocity({0, 0});
    player->thisRigidbody->SetPosition(at);
    player->transform().SetPosition(eng::Vec3{at.x, at.y, 0});
  }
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

TEST_F(PropSoundsScenario, TheBarrelsRumbleGrowsLouderAndBrighterWithItsSpin) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  {
    eng::RenderSystem render(engine, eng::SoftwareDevice::Create(1280, 720, 2));
    engine.RunFrames(2);
    const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "soundctl";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(render.device()->SavePng((folder / "arena_rolling_props.png").string()));
  }
  eng::GameObject* barrel = Object("Barrel");
  ASSERT_NE(barrel, nullptr);
  ASSERT_NE(barrel->GetComponent<LoopedSoundBasedOnAngularVel>(), nullptr);
  eng::SoundSource* rumble = SourceAt(*barrel);
  ASSERT_NE(rumble, nullptr);
  eng::Rigidbody2D* body = SteadyBody(*barrel);
  ASSERT_NE(body, nullptr);
  struct Row {
    float spin;  // degrees per second
    float volume, cutoff;
  };
  // Full speed is two turns a second; the authored volume is 0.5.
  const Row rows[] = {{0, 0, 1500},        {180, 0.125f, 2375}, {-360, 0.25f, 3250},
                      {720, 0.5f, 5000},   {1440, 0.5f, 5000},  {0, 0, 1500}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.spin);
    body->SetAngularVelocity(row.spin);
    engine.RunFrames(2);
    EXPECT_TRUE(rumble->isPlaying()) << "the rumble loops from the start and is never stopped";
    EXPECT_NEAR(rumble->volume, row.volume, 1e-4f);
    EXPECT_FLOAT_EQ(rumble->lowPassCutoff, row.cutoff);
  }
}

TEST_F(PropSoundsScenario, TheRollingPropsContactSoundsPlayWhileTouchedAndFollowTheirSpeed) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  engine.RunFrames(2);
  struct Row {
    const char* prop;
    const char* child;  // the trigger ring that holds the sound
    eng::Vec2 velocity;
    float spin;
    float volume, pitch;
  };
  const Row rows[] = {
      // The barrel's scrape follows the larger of |vx| and |vy| (full at 8 units a second),
      // authored at 0.6 with a pitch of 0.8..1.2.
      {"Barrel", "Rim", {2, -6}, 0, 0.45f, 1.1f},
      {"Barrel", "Rim", {-12, 1}, 0, 0.6f, 1.2f},
      // The wheel's grind follows its spin (full at 540 degrees a second), authored at 0.5 with a
      // pitch of 0.9..1.3.
      {"Wheel", "Hub", {0, 0}, 270, 0.25f, 1.1f},
      {"Wheel", "Hub", {0, 0}, -135, 0.125f, 1.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.prop) + " " + std::to_string(row.spin));
    eng::GameObject* prop = Object(row.prop);
    ASSERT_NE(prop, nullptr);
    eng::Transform* ring = prop->transform().Find(row.child);
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->gameObject().GetComponent<CollisionSoundLooped>(), nullptr);
    eng::SoundSource* sound = SourceAt(*prop, row.child);
    ASSERT_NE(sound, nullptr);
    eng::Rigidbody2D* body = SteadyBody(*prop);
    body->SetVelocity(row.velocity);
    body->SetAngularVelocity(row.spin);
    PlayerBeside(*prop, 30);
    engine.RunFrames(3);
    EXPECT_FALSE(sound->isPlaying()) << "nothing touches it";

    // The fighter leans into the ring, short of the prop's body, and stays beside it.
    for (int i = 0; i < 3; ++i) {
      PlayerBeside(*prop, std::string(row.prop) == "Barrel" ? 1.25f : 1.55f);
      engine.Frame();
    }
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_NEAR(sound->volume, row.volume, 1e-4f);
    EXPECT_NEAR(sound->pitch, row.pitch, 1e-4f);

    PlayerBeside(*prop, 30);
    engine.RunFrames(2);
    EXPECT_FALSE(sound->isPlaying()) << "the contact that ends stops it";
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetPosition(prop->transform().position2());
  }
}

TEST_F(PropSoundsScenario, TheSpokesClackAsTheWheelTurnsAndTheMillCreaksOnItsClip) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  engine.RunFrames(2);
  eng::GameObject* wheel = Object("Wheel");
  eng::GameObject* mill = Object("Mill");
  ASSERT_NE(wheel, nullptr);
  ASSERT_NE(mill, nullptr);
  ASSERT_NE(wheel->GetComponent<RandomSoundWithVolumeBasedOnAngularVel>(), nullptr);
  ASSERT_NE(mill->GetComponent<PlaySoundFromAnimation>(), nullptr);
  const std::vector<eng::SoundSource*> clacks = wheel->GetComponents<eng::SoundSource>();
  ASSERT_EQ(clacks.size(), 2u) << "a high and a low clack";
  eng::SoundSource* creak = mill->GetComponent<eng::SoundSource>();
  ASSERT_NE(creak, nullptr);
  eng::Rigidbody2D* body = SteadyBody(*wheel);
  body->SetAngularVelocity(405);  // three quarters of full speed

  // Plays begun over 6 s, the volume each clack was given and the one its spin then called for (a
  // wandering fighter may knock the wheel meanwhile).
  int clackPlays = 0, creakPlays = 0;
  std::vector<std::pair<float, float>> clackVolumes;
  // Plays already under way (from before the wheel was set turning) are not counted.
  std::vector<bool> was;
  std::vector<float> last;
  for (eng::SoundSource* clack : clacks) {
    was.push_back(clack->isPlaying());
    last.push_back(clack->time());
  }
  bool creakWas = creak->isPlaying();
  for (int frame = 0; frame < 6 * 60; ++frame) {
    engine.Frame();
    for (size_t i = 0; i < clacks.size(); ++i) {
      const bool playing = clacks[i]->isPlaying();
      if (playing && (!was[i] || clacks[i]->time() < last[i])) {
        ++clackPlays;
        clackVolumes.emplace_back(clacks[i]->volume, 0.1f * std::min(std::fabs(body->angularVelocity()) / 540, 1.0f));
      }
      was[i] = playing;
      last[i] = clacks[i]->time();
    }
    if (creak->isPlaying() && !creakWas) ++creakPlays;
    creakWas = creak->isPlaying();
  }
  // Two clacks in each half second of the spokes' clip: 24 in 6 s (give or take the ends).
  EXPECT_GE(clackPlays, 22);
  EXPECT_LE(clackPlays, 24);
  ASSERT_FALSE(clackVolumes.empty());
  EXPECT_NEAR(clackVolumes.front().first, 0.075f, 1e-4f) << "a tenth of the speed ratio";
  for (auto [volume, expected] : clackVolumes) EXPECT_NEAR(volume, expected, 1e-4f);
  // The creak comes once every 3 s of the mill's clip.
  EXPECT_EQ(creakPlays, 2);
}

}  // namespace
