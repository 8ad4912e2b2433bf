/*
 * Checks the zones that take in falling items, the waves and splashes of water, its drag and its
 * surface mesh. Most tests hand an item to FallIntoAbyss themselves; the last lets a collider
 * touch the zone. The zone marks the item, moves it to the floating layer and fires Enter, and
 * later Leave, which the fixture records in two lists. Some changes, such as destroying items or
 * spreading a wave, need frames to pass before they can be checked. Physics settings and layer
 * names are global, so the fixture sets them up and resets them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshData.h"
#include "game/framework/pause/PauseManager.h"
#include "game/world/water/Abyss.h"
#include "game/world/water/AbyssItem.h"
#include "game/world/water/EnterWaterEffect.h"
#include "game/world/water/Water.h"
#include "game/world/water/WaterDrag.h"
#include "game/world/water/WaterMesh.h"

namespace {

using eng::Vec2;

// The layer number the fixture gives to FloatingInWater; items are expected on it once they have
// fallen in.
constexpr int FLOATING = 10;

struct WaterTest : ::testing::Test {
  // Runs after the members are built, so the engine already exists. Gravity is off, so an item's
  // speed at the surface is the one the test gave it.
  WaterTest() {
    eng::Physics2D::ResetSettings();
    eng::Physics2D::SetGravity({0, 0});
    std::array<std::string, eng::LayerMask::LAYER_COUNT> names{};
    names[0] = "Default";
    names[FLOATING] = "FloatingInWater";
    eng::LayerMask::SetLayerNames(names);
    pause = engine.CreateObject("pause")->AddComponent<PauseManager>();
    pause->SetDefaultLayer(&game);
    pause->allLayers = {&game};
  }
  ~WaterTest() override {
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
  }
  // Creates a zone of the given type with a trigger circle. The listeners write into the fixture's
  // lists, which therefore have to outlive the zone.
  template <class A = Abyss>
  A* MakeZone() {
    eng::GameObject* go = engine.CreateObject("Zone");
    go->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    auto* zone = go->AddComponent<A>();
    zone->Enter.Add([this](AbyssItem* i) { entered.push_back(i); });
    zone->Leave.Add([this](AbyssItem* i) { left.push_back(i); });
    return zone;
  }
  // The object's height of 2 is the surface line where splashes are expected; x is the middle of
  // the surface.
  WaterMesh* MakeMesh(float x = 0) {
    eng::GameObject* go = engine.CreateObject("Surface");
    go->transform().SetPosition(eng::Vec2{x, 2});
    auto* mesh = go->AddComponent<WaterMesh>();
    // No random pokes or swell unless a test wants them.
    mesh->randomMovementPowerMin = mesh->randomMovementPowerMax = 0;
    mesh->continiousWavePower = 0;
    return mesh;
  }
  // The item has no collider, so it does not fall in by contact and the test decides when it
  // enters. Without a body it has no speed of its own.
  AbyssItem* MakeItem(Vec2 velocity = {0, 0}, bool body = true) {
    eng::GameObject* go = engine.CreateObject("Item");
    go->transform().SetPosition(eng::Vec2{3, 0});
    if (body) go->AddComponent<eng::Rigidbody2D>()->SetVelocity(velocity);
    return go->AddComponent<AbyssItem>();
  }

  // Before the engine: zones destroyed with it still report their releases here.
  std::vector<AbyssItem*> entered, left;
  eng::Engine engine;
  eng::LogCapture log;
  PauseLayer game;
  PauseManager* pause = nullptr;
};

TEST_F(WaterTest, AnItemIsInOneZoneAtATimeAndLeavesOnRequest) {
  Abyss* a = MakeZone();
  Abyss* b = MakeZone<Swamp>();
  AbyssItem* item = MakeItem();
  a->FallIntoAbyss(item);
  // The item already belongs to the first zone, so this call must neither list it nor fire Enter
  // again.
  b->FallIntoAbyss(item);
  EXPECT_EQ(entered, std::vector<AbyssItem*>{item});
  EXPECT_TRUE(item->isInAbyss);
  EXPECT_EQ(item->gameObject().layer(), FLOATING);
  ASSERT_EQ(a->GetItems().size(), 1u);
  EXPECT_TRUE(b->GetItems().empty());
  item->LeaveAbyss();  // a fighter brought back to life
  EXPECT_EQ(left, std::vector<AbyssItem*>{item});
  EXPECT_FALSE(item->isInAbyss);
  EXPECT_TRUE(a->GetItems().empty());
  EXPECT_EQ(item->gameObject().layer(), FLOATING) << "the fighter restores its own layer";
  b->FallIntoAbyss(item);
  EXPECT_EQ(b->GetItems().size(), 1u) << "it can fall in again later";
}

TEST_F(WaterTest, TheEighthItemCausesTheOldestDestroyableOneToGo) {
  Abyss* zone = MakeZone();
  std::vector<AbyssItem*> items;
  // The clean-up runs when seven items are already listed, before the newcomer is added. The
  // eighth therefore removes items[1], and the list is back at 7.
  for (int i = 0; i < 8; ++i) {
    items.push_back(MakeItem());
    if (i == 0) items[0]->canBeDestroyedByAbyss = false;  // skipped: the second is the oldest destroyable
    zone->FallIntoAbyss(items.back());
    engine.Frame();
  }
  // A reference to the zone's own list, so the checks after the child item see its new state.
  const auto& listed = zone->GetItems();
  ASSERT_EQ(listed.size(), 7u);
  EXPECT_EQ(listed[0].Get(), items[0]);
  EXPECT_EQ(listed[1].Get(), items[2]) << "items[1] was destroyed and released";
  EXPECT_EQ(left.size(), 1u);

  AbyssItem* child = MakeItem();
  child->isChildItem = true;  // taken in but not listed; the clean-up still runs before it
  // Seven are listed again, so items[2] goes. The child is not added in its place, which leaves 6.
  zone->FallIntoAbyss(child);
  engine.Frame();
  EXPECT_TRUE(child->isInAbyss);
  ASSERT_EQ(listed.size(), 6u);
  EXPECT_EQ(listed[1].Get(), items[3]);
  for (const auto& item : listed) EXPECT_NE(item.Get(), child);
}

TEST_F(WaterTest, DestroyingTheZoneReleasesItsItemsAndDestroysTheDestroyableOnes) {
  Abyss* zone = MakeZone();
  AbyssItem* kept = MakeItem();
  kept->canBeDestroyedByAbyss = false;
  // Held through a Ref because the item is destroyed below; the Ref then tests false, where a raw
  // pointer would dangle.
  eng::Ref<AbyssItem> gone(MakeItem());
  zone->FallIntoAbyss(kept);
  zone->FallIntoAbyss(gone.Get());
  eng::DestroyImmediate(&zone->gameObject());
  engine.Frame();
  EXPECT_FALSE(kept->isInAbyss);
  EXPECT_FALSE(gone);
  // Both items are released through Leave, the one kept as well as the one destroyed.
  EXPECT_EQ(left.size(), 2u);
}

TEST_F(WaterTest, ImpactSpeedSetsTheWaveAndTheSplash) {
  auto splashTemplate = eng::Engine::CreateDetached("Splash");
  splashTemplate->AddComponent<EnterWaterEffect>();
  Water* water = MakeZone<Water>();
  water->_prefabEnterWaterEffect = splashTemplate->GetComponent<EnterWaterEffect>();
  WaterMesh* surface = MakeMesh();
  // Without spring, damping or exchange between columns, a column's velocity is the plain sum of
  // its waves, and the difference before and after is one wave's power.
  surface->spring = 0;  // velocities then keep exactly what the waves add
  surface->velDamping = 1;
  surface->transferEnergy = 0;
  water->mesh.Reset(surface);
  engine.Frame();  // the surface starts
  // The speed counts, not its direction: 40 sideways gives 0.5, and 200 is capped at 1. The wave
  // is that ratio times -20, so -10 and -20. An item without a body has no speed and leaves the
  // water still.
  struct Case {
    Vec2 velocity;
    bool body;
    float ratio;  // < 0: no wave and no splash
  } cases[] = {{{40, 0}, true, 0.5f}, {{0, -200}, true, 1}, {{0, 0}, false, -1}};
  for (const Case& c : cases) {
    const size_t splashesBefore = engine.FindObjectsOfType<EnterWaterEffect>().size();
    // x 3 is column 12.35 -> 12.
    const float velBefore = surface->GetSegments()[12].vel;
    AbyssItem* item = MakeItem(c.velocity, c.body);
    water->FallIntoAbyss(item);
    engine.RunFrames(3);  // the wave is spread over 0.05 s
    auto splashes = engine.FindObjectsOfType<EnterWaterEffect>();
    if (c.ratio < 0) {
      EXPECT_EQ(splashes.size(), splashesBefore);
      EXPECT_FLOAT_EQ(surface->GetSegments()[12].vel, velBefore);
      continue;
    }
    ASSERT_EQ(splashes.size(), splashesBefore + 1);
    EXPECT_FLOAT_EQ(splashes.back()->ratio, c.ratio);
    EXPECT_FLOAT_EQ(splashes.back()->transform().position().y, 2) << "on the surface";
    EXPECT_FLOAT_EQ(splashes.back()->transform().position().x, 3);
    EXPECT_NEAR(surface->GetSegments()[12].vel - velBefore, c.ratio * -20, 1e-4f) << c.ratio;
    item->LeaveAbyss();
  }
}

// The sea round the ring is seen from above and has no surface line: the splash rises where the item
// went in, not on the zone's own height.
TEST_F(WaterTest, WaterWithoutAMeshSplashesWhereTheItemWentIn) {
  auto splashTemplate = eng::Engine::CreateDetached("Splash");
  splashTemplate->AddComponent<EnterWaterEffect>();
  Water* water = MakeZone<Water>();
  // Set well below the item, so a splash at the zone's height would be noticed.
  water->transform().SetPosition(eng::Vec2{0, -5});
  water->_prefabEnterWaterEffect = splashTemplate->GetComponent<EnterWaterEffect>();
  AbyssItem* item = MakeItem({0, 40});
  item->transform().SetPosition(eng::Vec2{3, 7.5f});
  water->FallIntoAbyss(item);
  // No frame has run since the fall: the splash is created inside FallIntoAbyss, and the item has
  // not moved on from 7.5.
  auto splashes = engine.FindObjectsOfType<EnterWaterEffect>();
  ASSERT_EQ(splashes.size(), 1u);
  EXPECT_EQ(splashes.back()->transform().position2(), (Vec2{3, 7.5f}));
  EXPECT_FLOAT_EQ(splashes.back()->ratio, 0.5f);
}

// The water holds back what floats in it and gives a body its own drag back when it leaves; a body
// that was already slower keeps its drag.
TEST_F(WaterTest, TheWatersDragHoldsBackWhatFloatsUntilItLeaves) {
  Water* water = MakeZone<Water>();
  water->gameObject().AddComponent<WaterDrag>()->drag = 40;
  // The drag looks for the water on its object when it starts, so a frame has to pass before the
  // first item falls in.
  engine.Frame();
  // The greater of the two drags applies: 1.4 is raised to 40, while 60 stays, so the water cannot
  // make a body slide more easily.
  struct Case {
    float own, inWater;
  } cases[] = {{1.4f, 40}, {60, 60}};
  for (const Case& c : cases) {
    AbyssItem* item = MakeItem({0, 30});
    auto* body = item->gameObject().GetComponent<eng::Rigidbody2D>();
    body->SetDrag(c.own);
    water->FallIntoAbyss(item);
    EXPECT_FLOAT_EQ(body->drag(), c.inWater) << c.own;
    item->LeaveAbyss();
    EXPECT_FLOAT_EQ(body->drag(), c.own) << c.own;
    // The second fall checks that leaving really restored and forgot the old value, and that the
    // item can be held back again.
    water->FallIntoAbyss(item);
    EXPECT_FLOAT_EQ(body->drag(), c.inWater) << "again after a revival";
  }
  eng::GameObject* lone = engine.CreateObject("Lone");
  lone->AddComponent<WaterDrag>();
  engine.Frame();
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1) << "a drag without water on its object is named";

  struct : eng::ContentIssues {
    void Report(const std::string& field, const std::string&) override { fields.push_back(field); }
    eng::ContentDatabase& database() override { std::abort(); }
    std::vector<std::string> fields;
  } issues;
  WaterDrag* check = lone->GetComponent<WaterDrag>();
  // The default drag is accepted and adds nothing, so the single entry expected below comes from
  // the check with -1.
  check->ValidateContent(issues);
  check->drag = -1;
  check->ValidateContent(issues);
  EXPECT_EQ(issues.fields, std::vector<std::string>{"drag"}) << "the content check refuses a negative drag";
}

TEST_F(WaterTest, SurfaceSizeAndMeshFollowWidthAndQuality) {
  WaterMesh* mesh = MakeMesh();
  engine.Frame();
  EXPECT_EQ(mesh->GetNumberOfSegments(), 20);
  // 20 columns have 19 gaps between them, so the outer ones sit exactly on the edges at -10 and
  // 10.
  EXPECT_FLOAT_EQ(mesh->GetSegmentWidth(), 20.0f / 19.0f);
  const eng::MeshData* m = mesh->GetMesh();
  ASSERT_NE(m, nullptr);
  // Two vertices per column, one at the bottom and one on the surface. Each of the 19 gaps is a
  // quad of two triangles, hence 6 indices.
  ASSERT_EQ(m->vertices.size(), 40u);
  EXPECT_FLOAT_EQ(m->vertices[0].x, -10);
  EXPECT_FLOAT_EQ(m->vertices[0].y, -10);
  EXPECT_FLOAT_EQ(m->vertices[39].x, 10);
  EXPECT_FLOAT_EQ(m->uv[39].x, 0.5f);
  EXPECT_EQ(m->triangles.size(), 6u * 19u);
  EXPECT_TRUE(m->problem().empty()) << m->problem();

  // The column count is the width divided by the quality, so a smaller quality value means more
  // columns: 20 / 0.5 = 40.
  struct Rounding {
    float width, quality;
    int segments;
  } cases[] = {{5, 2, 2}, {7, 2, 4}, {20, 0.5f, 40}};  // 2.5 -> 2 and 3.5 -> 4: halves to even
  for (const Rounding& c : cases) {
    WaterMesh* other = MakeMesh();
    other->width = c.width;
    other->_quality = c.quality;
    engine.Frame();
    EXPECT_EQ(other->GetNumberOfSegments(), c.segments) << c.width << " / " << c.quality;
  }
  WaterMesh* tooFew = MakeMesh();
  // A width of 1 yields a single column, which leaves no gap to divide the width by. The surface
  // reports one error and stays without columns.
  tooFew->width = 1;
  engine.Frame();
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  tooFew->WaveAtPosition(0, -5);  // a surface without columns ignores waves
  engine.Frame();
}

TEST_F(WaterTest, WavesHitTheNearestColumnAddExactlyTheirPowerAndStopWhilePaused) {
  WaterMesh* mesh = MakeMesh(5);
  mesh->spring = 0;
  mesh->velDamping = 1;
  mesh->transferEnergy = 0;
  engine.Frame();
  // The surface is centred on 5 and runs from -5 to 15. Positions outside go to the nearest end
  // column. The middle lies at 9.5 columns and rounds to 10, and the last x is exactly three
  // column widths from the left edge.
  struct Case {
    float x;
    int column;
  } cases[] = {{-100, 0}, {100, 19}, {5, 10}, {5 - 10 + 20.0f / 19.0f * 3, 3}};
  for (const Case& c : cases) {
    const float before = mesh->GetSegments()[c.column].vel;
    mesh->WaveAtPosition(c.x, -10);
    engine.RunFrames(6);
    EXPECT_NEAR(mesh->GetSegments()[c.column].vel - before, -10, 1e-4f) << c.x;
  }
  // Column 3 still has its velocity of -10, since nothing damps it, so its height would change in
  // these frames if the pause did not hold.
  const float wave = mesh->GetSegments()[3].wave;
  pause->Pause(&game);
  engine.RunFrames(10);
  EXPECT_FLOAT_EQ(mesh->GetSegments()[3].wave, wave) << "the surface stands still while paused";
}

TEST_F(WaterTest, ATouchingColliderFallsIntoTheZone) {
  Water* water = MakeZone<Water>();
  AbyssItem* item = MakeItem();
  item->transform().SetPosition(eng::Vec2{0.2f, 0});
  // The item overlaps the zone throughout the five frames, yet Enter must fire only once.
  item->gameObject().AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
  eng::GameObject* bare = engine.CreateObject("bare");  // no item: ignored
  bare->AddComponent<eng::Rigidbody2D>();
  bare->AddComponent<eng::CircleCollider2D>();
  engine.RunFrames(5);
  EXPECT_EQ(entered, std::vector<AbyssItem*>{item});
  EXPECT_EQ(water->GetItems().size(), 1u);
}

}  // namespace
