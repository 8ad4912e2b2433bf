// Eating in the island run's lagoon ring, headless on the virtual clock: a boar shoved off the ring
// into the shallows below draws the piranha school, whose bites break its ears and tusks off, mark
// it with bites and finally burst it into bubbles; a push knocks one tusk out on the ring. The eating
// is drawn and saved under the build folder's screenshots/eating/.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/fighters/eating/EatEffectBreakOff.h"
#include "game/fighters/eating/EatEffectDetect.h"
#include "game/fighters/eating/EatEffectFrames.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/modes/RulesIsland.h"
#include "game/world/segments/ArenaFight.h"
#include "game/world/segments/LevelCollection.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/World.h"
#include "scenarios/ArenaSegmentStandIn.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct EatingScenario : test::ContentSceneFixture {
  EatingScenario() : ContentSceneFixture("brumlo-eating") {}

  // The arena without its enemies and its own lagoon, and the lagoon world's ring with the shallows
  // put in their place, answering to island rules (never started) that hold that world.
  LevelSegment* LoadLagoonRing() {
    test::LoadEmptyArena(engine);
    if (eng::GameObject* lagoon = eng::GameObject::Find("Lagoon")) eng::DestroyImmediate(lagoon);
    World* world = content.Load<World>("data/world/Lagoon.json");
    EXPECT_NE(world, nullptr);
    if (!world) return nullptr;
    LevelSegmentData* data = nullptr;
    for (LevelSegmentData* d : world->GetLevels()->GetLevels())
      if (d && d->name == "Segment_RingLagoon") data = d;
    EXPECT_NE(data, nullptr) << "the lagoon world plays the shallows ring";
    if (!data) return nullptr;
    LevelSegment* segment = test::PlaceWorldSegment(engine, content, world, data);
    engine.RunFrames(3);  // the school spawns three fish a frame
    return segment;
  }
  static std::vector<EatEffectBreakOff*> Pieces(AITemplate& boar) {
    return boar.gameObject().GetComponentsInChildren<EatEffectBreakOff>(true);
  }
  static int Broken(const std::vector<eng::Ref<EatEffectBreakOff>>& pieces) {
    int n = 0;
    for (auto& p : pieces) n += p && !p->IsAttached() ? 1 : 0;
    return n;
  }
  // Shoves the boar off the ring's right edge into the shallows.
  static void ShoveIntoTheShallows(AITemplate& boar) {
    eng::Rigidbody2D* body = boar.thisRigidbody.Get();
    body->SetPosition({7.2f, boar.transform().position2().y});
    body->SetVelocity({6, 0});
  }
};

TEST_F(EatingScenario, PiranhasEatABoarShovedIntoTheShallowsPieceByPiece) {
  LevelSegment* segment = LoadLagoonRing();
  ASSERT_NE(segment, nullptr);
  ASSERT_GE(segment->GetEnemies().size(), 2u);
  AITemplate* boar = segment->GetEnemies().front().Get();
  ASSERT_NE(boar, nullptr);
  auto* detect = boar->gameObject().GetComponentInChildren<EatEffectDetect>(true);
  auto* marks = boar->gameObject().GetComponentInChildren<EatEffectFrames>(true);
  ASSERT_NE(detect, nullptr);
  ASSERT_NE(marks, nullptr);
  std::vector<eng::Ref<EatEffectBreakOff>> pieces;
  for (EatEffectBreakOff* p : Pieces(*boar)) pieces.emplace_back(p);
  ASSERT_EQ(pieces.size(), 4u) << "two ears and two tusks";

  // The other boar, still whole on the ring, has a tusk knocked out by a push.
  AITemplate* other = segment->GetEnemies()[1].Get();
  ASSERT_NE(other, nullptr);
  std::vector<eng::Ref<EatEffectBreakOff>> otherPieces;
  for (EatEffectBreakOff* p : Pieces(*other)) otherPieces.emplace_back(p);
  other->pushForce->GetPushForceFromAnother(90, 1200, 1, nullptr, 1, false);
  engine.Frame();
  EXPECT_EQ(Broken(otherPieces), 1) << "one piece per push";
  EXPECT_EQ(other->gameObject().GetComponent<PushForceReceiver>()->_targets.size(), 1u);

  engine.RunSeconds(1);
  EXPECT_EQ(detect->Bites(), 0) << "nothing bites on the ring";
  const int knockedOut = Broken(pieces);  // a bump from the player may have knocked a tusk out
  ShoveIntoTheShallows(*boar);
  int firstBroken = -1;
  for (int frame = 0; frame < 60 * 20 && Broken(pieces) < 4; ++frame) {
    engine.Frame();
    if (firstBroken < 0 && Broken(pieces) > knockedOut) firstBroken = frame;
  }
  EXPECT_TRUE(boar->HasDied()) << "off the ring";
  EXPECT_GE(detect->Bites(), 8) << "the school came to eat";
  EXPECT_GT(firstBroken, 0) << "a piece came off after some bites, not at once";
  EXPECT_EQ(Broken(pieces), 4) << "every piece broke off within twenty seconds";
  for (auto& p : pieces) {
    ASSERT_TRUE(p);
    EXPECT_EQ(p->transform().parent(), nullptr) << "a broken-off piece lies at the scene root";
    EXPECT_EQ(p->gameObject().layer(), eng::LayerMask::NameToLayer("FloatingInWater"));
  }
  EXPECT_GT(marks->FrameIndex(), 0) << "the bites show on the boar";
}

TEST_F(EatingScenario, AScreenshotOfAnEating) {
  eng::RenderSystem render(engine,
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  LevelSegment* segment = LoadLagoonRing();
  ASSERT_NE(segment, nullptr);
  AITemplate* boar = segment->GetEnemies().front().Get();
  ASSERT_NE(boar, nullptr);
  std::vector<eng::Ref<EatEffectBreakOff>> pieces;
  for (EatEffectBreakOff* p : Pieces(*boar)) pieces.emplace_back(p);
  engine.RunFrames(30);
  ShoveIntoTheShallows(*boar);
  for (int frame = 0; frame < 60 * 20 && Broken(pieces) < 2; ++frame) engine.Frame();
  engine.RunFrames(6);
  const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "eating";
  std::filesystem::create_directories(folder);
  const std::filesystem::path png = folder / "eating.png";
  ExpectNoRawTerms();
  ASSERT_TRUE(render.device()->SavePng(png.string()));
  std::printf("eating screenshot: %s\n", png.c_str());
  EXPECT_GE(Broken(pieces), 2);
  EXPECT_GT(std::filesystem::file_size(png), 10000u);
}

}  // namespace
