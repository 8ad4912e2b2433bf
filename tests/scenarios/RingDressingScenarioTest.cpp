// The pieces that dress and steer a world's rings, from content on the test arena, headless on the
// virtual clock: the boss rings zoom the camera out and lean it towards the boss and the treasure
// ring leans it towards the chest; the shore's geyser blasts whoever stands by it away and a log
// drifts past the ring once; a charging bull kicks up dust; the boss's thrown blocks are drawn back
// over the ring; the swarm comes in a new order each time its ring is made. Pictures are saved
// under the build folder's screenshots/worldfx/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/DestroyAfterTime.h"
#include "game/world/camera/Camera2DModifier.h"
#include "game/world/camera/Camera2DModifiers.h"
#include "game/world/effects/FlyEffect.h"
#include "game/world/effects/GroundInstantiator.h"
#include "game/world/hazards/SinkScript.h"
#include "game/world/placeholders/PlaceholderSequencedItemSet.h"
#include "game/world/props/KeepInsideMask.h"
#include "game/world/segments/LevelCollection.h"
#include "scenarios/ArenaSegmentStandIn.h"
#include "scenarios/ContentSceneFixture.h"
#include "scenarios/ScenePath.h"

namespace {

struct RingDressingScenario : test::ContentSceneFixture {
  RingDressingScenario() : ContentSceneFixture("brumlo-ring-dressing") {}

  // The segment described by `segmentName` among `world`'s levels, bosses or rewards, on the emptied
  // test arena.
  LevelSegment* LoadSegment(const char* worldPath, const std::string& segmentName) {
    test::LoadEmptyArena(engine);
    World* world = content.Load<World>(worldPath);
    EXPECT_NE(world, nullptr) << worldPath;
    if (!world) return nullptr;
    for (const LevelCollection* collection : {world->GetLevels(), world->GetBosses(), world->GetRewards()})
      for (LevelSegmentData* d : collection->GetLevels())
        if (d && d->name == segmentName) {
          LevelSegment* segment = test::PlaceWorldSegment(engine, content, world, d);
          engine.Frame();
          return segment;
        }
    ADD_FAILURE() << segmentName << " is not in " << worldPath;
    return nullptr;
  }
  static Player* ThePlayer() {
    return PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
  }
  static void PlaceBody(eng::GameObject& object, eng::Vec2 at) {
    object.transform().SetPosition(eng::Vec3{at.x, at.y, 0});
    if (auto* body = object.GetComponent<eng::Rigidbody2D>()) {
      body->SetPosition(at);
      body->SetVelocity({});
    }
  }
  void StartDrawing() {
    if (!render)
      render = std::make_unique<eng::RenderSystem>(
          engine, eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
          eng::FrameRateSettings{-1, 0});
  }
  void Shot(const std::string& name) {
    StartDrawing();
    engine.Frame();
    const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "worldfx";
    std::filesystem::create_directories(folder);
    ExpectNoRawTerms();
    EXPECT_TRUE(render->device()->SavePng((folder / (name + ".png")).string()));
  }

  std::unique_ptr<eng::RenderSystem> render;
};

TEST_F(RingDressingScenario, BossRingsZoomTheCameraOutAndLeanItTowardsTheBossTheTreasureRingTowardsTheChest) {
  const struct {
    const char* world;
    const char* segment;
    const char* pulledTo;  // the boss the camera leans towards; none: the marker's own place
    float zoom;            // world units shown more
  } cases[] = {
      {"data/world/Lagoon.json", "Segment_RingBoss1", "Boss1", 1.5f},
      {"data/world/Lagoon.json", "Segment_RingBoss2", "Boss2", 1.5f},
      {"data/world/Lagoon.json", "Segment_RingBoss3", "Boss3", 1.5f},
      {"data/world/Reef.json", "Segment_RingBoss4", "Boss4", 1.5f},
      {"data/world/Reef.json", "Segment_RingBoss5", "Boss5", 1.5f},
      {"data/world/Reef.json", "Segment_RingChest", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.segment);
    LevelSegment* segment = LoadSegment(c.world, c.segment);
    ASSERT_NE(segment, nullptr);
    auto* modifiers = eng::FindObjectsOfType<Camera2DModifiers>().front();
    ASSERT_NE(modifiers, nullptr);
    EXPECT_EQ(modifiers->zoomModifierCount(), c.zoom > 0 ? 1u : 0u);
    EXPECT_EQ(modifiers->positionModifierCount(), 1u) << "the ring's markers registered with the camera";
    std::vector<Camera2DPositionModifier*> leans =
        segment->gameObject().GetComponentsInChildren<Camera2DPositionModifier>(true);
    ASSERT_EQ(leans.size(), 1u);
    // A boss ring leans towards its boss wherever it goes; the treasure ring towards the chest's place.
    eng::GameObject* boss = leans[0]->target.Get();
    if (c.pulledTo) {
      ASSERT_NE(boss, nullptr);
      EXPECT_EQ(boss->name, c.pulledTo);
    } else {
      EXPECT_EQ(boss, nullptr);
    }
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    Pin(player->gameObject(), {0, -3});
    if (boss) Pin(*boss, {2.5f, 2.5f});
    const eng::Transform& pulled = boss ? boss->transform() : leans[0]->transform();
    // Held where it is put throughout (a boss that teleports comes back at once).
    const auto view = [&] {
      for (int frame = 0; frame < 3 * 60; ++frame) {
        if (boss) Pin(*boss, {2.5f, 2.5f});
        engine.Frame();
      }
      const eng::Camera* camera = eng::Camera::main();
      return std::pair{camera->orthographicSize, camera->transform().position2()};
    };
    const auto [sizeOn, atOn] = view();
    std::vector<Camera2DModifier*> markers = segment->gameObject().GetComponentsInChildren<Camera2DModifier>(true);
    for (Camera2DModifier* m : markers) m->disabled = true;
    const auto [sizeOff, atOff] = view();
    EXPECT_NEAR(sizeOn - sizeOff, c.zoom, 0.2f) << "the camera shows more of a boss ring";
    const eng::Vec2 lean = atOn - atOff;
    const eng::Vec2 towards = (pulled.position2() - atOff).normalized();
    EXPECT_GT(lean.x * towards.x + lean.y * towards.y, 0.3f) << "the camera leans towards " << (c.pulledTo ? c.pulledTo : "the chest");
    if (std::string(c.segment) == "Segment_RingBoss1") {
      for (Camera2DModifier* m : markers) m->disabled = false;
      engine.RunSeconds(3);
      Shot("BossRingCamera");
    }
    eng::SceneManager::LoadSceneNow("Empty");
    engine.Frame();
    render.reset();
  }
}

TEST_F(RingDressingScenario, TheShoresGeyserBlastsWhoeverStandsByItAwayAndALogDriftsPastOnce) {
  LevelSegment* segment = LoadSegment("data/world/Reef.json", "Segment_RingShore");
  ASSERT_NE(segment, nullptr);
  auto* geyser = segment->gameObject().GetComponentInChildren<FlyEffect>();
  ASSERT_NE(geyser, nullptr);
  std::vector<SinkScript*> logs = eng::FindObjectsOfType<SinkScript>();
  ASSERT_EQ(logs.size(), 1u);
  const eng::Ref<SinkScript> log(logs[0]);
  eng::Rigidbody2D* logBody = log->GetComponent<eng::Rigidbody2D>();
  ASSERT_NE(logBody, nullptr);
  EXPECT_EQ(logBody->bodyType(), eng::RigidbodyType2D::Kinematic) << "nothing knocks the log off its course";
  EXPECT_EQ(log->transform().parent(), nullptr) << "it drifts on its own, at the scene's root";
  const eng::Vec2 logFrom = log->transform().position2();

  Player* player = ThePlayer();
  ASSERT_NE(player, nullptr);
  auto* body = player->GetComponent<eng::Rigidbody2D>();
  const eng::Vec2 spout = geyser->transform().position2();
  // The blast comes once per cycle of the geyser's animation, 3.2 s into it: a fighter beside the
  // spout is thrown away from it, one beyond its reach feels nothing.
  const struct {
    float side;  // units right of the spout
    bool thrown;
  } cases[] = {{1.2f, true}, {-3.5f, false}};
  float cycle = 0;  // seconds into the current cycle
  bool shot = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    float fastest = 0, when = -1;
    for (; cycle < 4.0f; cycle += 1.0f / 60) {
      if (cycle < 3.0f) PlaceBody(player->gameObject(), spout + eng::Vec2{c.side, 0});
      engine.Frame();
      if (std::fabs(body->velocity().x) > fastest) {
        fastest = std::fabs(body->velocity().x);
        when = cycle;
      }
      if (c.thrown && !shot && cycle > 3.3f) {
        Shot("GeyserBlast");
        shot = true;
      }
    }
    cycle -= 4.0f;
    if (c.thrown) {
      EXPECT_GT(fastest, 3) << "the blast threw the fighter away from the spout";
      EXPECT_NEAR(when, 3.2f, 0.15f);
      EXPECT_GT(body->velocity().x * c.side, 0) << "away from the spout";
    } else {
      EXPECT_LT(fastest, 0.5f);
    }
  }
  // The log glided by `distance` over its time, eased, and rests there until it goes.
  ASSERT_TRUE(log);
  const eng::Vec2 logAt = log->transform().position2();
  const float share = (1 - std::cos(eng::PI * 8.0f / 9.0f)) / 2;
  EXPECT_NEAR(logAt.y - logFrom.y, log->distance.y * share, 0.3f);
  EXPECT_NEAR(logAt.x, logFrom.x, 0.01f);
  Shot("DriftwoodAndGeyser");
  engine.RunSeconds(2.5f);
  EXPECT_FALSE(log) << "gone once it has drifted past";
}

// A bull kicks up dust on the ground behind it while it runs to either side, none while it stands.
TEST_F(RingDressingScenario, AChargingBullKicksUpDust) {
  LevelSegment* segment = LoadSegment("data/world/Reef.json", "Segment_RingPasture");
  ASSERT_NE(segment, nullptr);
  std::vector<GroundInstantiator*> kickers = eng::FindObjectsOfType<GroundInstantiator>();
  ASSERT_FALSE(kickers.empty());
  AITemplate* bull = nullptr;
  for (AITemplate* ai : eng::FindObjectsOfType<AITemplate>())
    if (ai->gameObject().name.find("Bull") != std::string::npos) bull = ai;
  ASSERT_NE(bull, nullptr);
  // The puffs on the ground: the dust template's copies, each gone after a moment.
  const auto puffs = [] {
    std::vector<eng::GameObject*> out;
    for (DestroyAfterTime* d : eng::FindObjectsOfType<DestroyAfterTime>())
      if (d->gameObject().name.rfind("Dust", 0) == 0) out.push_back(&d->gameObject());
    return out;
  };
  const auto dust = [&] { return puffs().size(); };
  const struct {
    float speed;  // units per second, rightwards
    bool dusty;
  } cases[] = {{0, false}, {8, true}, {-8, true}};
  bool shot = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    // Held in the ring's middle until earlier dust has settled, then run across it.
    const eng::Vec2 from{-c.speed / 4, 0};
    for (int frame = 0; frame < 36; ++frame) {
      Pin(bull->gameObject(), from);
      engine.Frame();
    }
    ASSERT_EQ(dust(), 0u);
    for (int frame = 0; frame < 20; ++frame) {
      Pin(bull->gameObject(), from + eng::Vec2{c.speed * frame / 60.0f, 0});
      engine.Frame();
      if (c.dusty && !shot && frame == 14) {
        Shot("BullDust");
        shot = true;
      }
    }
    if (c.dusty) {
      EXPECT_GE(dust(), 2u);
      for (eng::GameObject* puff : puffs())
        EXPECT_LT(puff->transform().position2().y, bull->transform().position2().y) << "on the ground under it";
    } else {
      EXPECT_EQ(dust(), 0u);
    }
  }
  eng::DestroyImmediate(&bull->gameObject());
  engine.Frame();
  EXPECT_TRUE(eng::FindObjectsOfType<GroundInstantiator>().empty()) << "its dust kickers go with it";
}

// The first boss's thrown blocks are drawn back over the ring when they land beyond it.
TEST_F(RingDressingScenario, ThrownBlocksAreDrawnBackOverTheRing) {
  test::LoadEmptyArena(engine);
  const struct {
    eng::Vec2 at;
    bool drawnBack;
  } cases[] = {{{11, 0}, true}, {{-11, 2}, true}, {{2, 1}, false}};
  for (const auto& c : cases) {
    eng::GameObject* block = test::PlaceTemplate("templates/Hazards/BossBlock.json", c.at);
    ASSERT_NE(block, nullptr);
    ASSERT_NE(block->GetComponent<KeepInsideMask>(), nullptr);
    PlaceBody(*block, c.at);
    engine.RunSeconds(1);
    const eng::Vec2 now = block->transform().position2();
    if (c.drawnBack) {
      EXPECT_LT(std::fabs(now.x), std::fabs(c.at.x) - 0.5f) << "towards the ring's middle";
      EXPECT_NEAR(now.y, c.at.y, 0.05f) << "sideways only";
    } else {
      EXPECT_LT(eng::Vec2::Distance(now, c.at), 0.05f) << "a block on the ring stays put";
    }
  }
}

// Each time the swarm's ring is made, its sequence of flyers is put in a new order before the ring's
// placeholders take from it: the butterfly comes at different places of the swarm.
TEST_F(RingDressingScenario, TheSwarmComesInANewOrderEachTimeItsRingIsMade) {
  auto* swarm = content.Load<PlaceholderSequencedItemSet>("data/world/placeholders/Swarm.json");
  ASSERT_NE(swarm, nullptr);
  const auto butterflyAt = [&](int from) {
    for (size_t k = 0; k < swarm->_items.size(); ++k) {
      const eng::GameObject* item = swarm->_items[(static_cast<size_t>(from) + k) % swarm->_items.size()].prefab;
      if (item && item->name == "Butterfly") return static_cast<int>(k);
    }
    return -1;
  };
  std::set<int> places;
  for (int time = 0; time < 8; ++time) {
    SCOPED_TRACE(time);
    const int from = swarm->_index;
    LevelSegment* segment = LoadSegment("data/world/Reef.json", "Segment_RingSwarm");
    ASSERT_NE(segment, nullptr);
    const int taken = swarm->_index - from;
    ASSERT_GE(taken, 2);
    // The flyers on the ring are the ones the shuffled sequence handed out.
    int butterflies = 0;
    for (AITemplate* ai : eng::FindObjectsOfType<AITemplate>())
      butterflies += ai->gameObject().name.find("Butterfly") != std::string::npos ? 1 : 0;
    const int at = butterflyAt(from);
    EXPECT_EQ(butterflies, at >= 0 && at < taken ? 1 : 0);
    places.insert(at);
    if (time == 0) Shot("Swarm");
    eng::SceneManager::LoadSceneNow("Empty");
    engine.Frame();
    render.reset();
  }
  EXPECT_GE(places.size(), 2u) << "the order changes from one ring to the next";
}

}  // namespace
