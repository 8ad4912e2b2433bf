/*
 * Checks the round arena and what is drawn around it: the circular mask, the push back towards its
 * centre, the border ring, the parallax layers, the venue's decorations and the pooled hit
 * pop-ups. Each test builds its objects in a fresh engine around a mask from the fixture. The
 * border ring is static and outlives an engine, so the tests that look at it first forget the one
 * left by an earlier test. Several tests run a frame after creating components, so that these have
 * started before they are used.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DMoverStandard.h"
#include "game/world/camera/Camera2DTargetsBrumlo.h"
#include "game/world/props/KeepInsideMask.h"
#include "game/world/effects/LevelHitFeedback.h"
#include "game/world/props/MaskContainer.h"
#include "game/world/props/ParallaxItem.h"
#include "game/world/props/VenueAssetsManager.h"
#include "game/world/props/WorldBorder.h"

namespace {

// Places a mask of radius 10 at (2, 1). Because the centre is off the origin, a calculation that
// forgets to subtract it gives a wrong result.
struct ArenaTest : ::testing::Test {
  eng::Engine engine;
  MaskContainer* mask = nullptr;
  void SetUp() override {
    eng::GameObject* centre = engine.CreateObject("Mask");
    centre->transform().SetPosition(eng::Vec2{2, 1});
    mask = centre->AddComponent<MaskContainer>();
    mask->dist = 10;
  }
};

TEST_F(ArenaTest, MaskTellsInsideFromOutsideAndTheRatioToTheEdge) {
  ASSERT_EQ(MaskContainer::script(), mask);
  struct Case {
    eng::Vec2 offset;
    bool inside;
    float ratio;
  };
  // The ratio is the distance divided by 10, so 5 gives 0.5. A point exactly on the edge already
  // counts as outside yet still has ratio 1. Past the edge the ratio drops to 0: (6, 8.001) is
  // barely more than 10 away.
  const Case cases[] = {{{0, 0}, true, 0},   {{5, 0}, true, 0.5f}, {{0, 9.999f}, true, 0.9999f},
                        {{10, 0}, false, 1}, {{0, -10}, false, 1}, {{6, 8.001f}, false, 0},
                        {{-20, 0}, false, 0}};
  for (const Case& c : cases) {
    const eng::Vec2 p = eng::Vec2{2, 1} + c.offset;
    EXPECT_EQ(mask->IsInsideMask(p), c.inside) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(mask->RatioToEdge(p), c.ratio, 1e-4f) << c.offset.x << "," << c.offset.y;
  }
  eng::GameObject* fighter = engine.CreateObject("Fighter");
  // Level with the centre in x and 10 above it, so exactly on the edge.
  fighter->transform().SetPosition(eng::Vec3{2, 11, 5});  // depth does not count
  EXPECT_FALSE(mask->IsInsideMask(*fighter));
}

TEST_F(ArenaTest, KeepInsideMaskPushesHorizontallyTowardTheCentreOnlyOutside) {
  eng::GameObject* body = engine.CreateObject("Body");
  auto* keep = body->AddComponent<KeepInsideMask>();
  struct Case {
    float x;
    eng::Vec2 force;
  };
  // The values fit two units of force per unit of distance from x = 2, limited to 300. At -10 the
  // body is 12 to the left and gets 24; at 202 and -200 the distances 200 and 202 would give 400
  // and 404 and are cut to 300. The sign points towards the centre.
  const Case cases[] = {{202, {-300, 0}}, {-8 - 2, {24, 0}}, {-200, {300, 0}}};
  for (const Case& c : cases) {
    body->transform().SetPosition(eng::Vec2{c.x, 1});
    EXPECT_EQ(keep->GetForce(), c.force) << c.x;
  }
  // 10 left of the centre: (20, 0).
  body->transform().SetPosition(eng::Vec2{-8, 1});
  // The edge counts as outside, so a body exactly 10 away is already pushed.
  EXPECT_EQ(keep->GetForce(), (eng::Vec2{20, 0}));
}

TEST_F(ArenaTest, BorderRingIsBuiltOnceAndShared) {
  WorldBorder::ForgetSharedMesh();
  eng::GameObject* first = engine.CreateObject("Border");
  auto* border = first->AddComponent<WorldBorder>();
  // Lets the Colorize call below reach this border through the mask.
  mask->border = border;
  engine.Frame();
  std::shared_ptr<eng::MeshData> ring = WorldBorder::SharedMesh();
  ASSERT_TRUE(ring);
  // Twenty pairs of an inner and an outer vertex, at radius 4 and 8 here. Even indices are inner
  // and odd ones outer, so 38 and 39 form the last pair.
  ASSERT_EQ(ring->vertices.size(), 40u);
  EXPECT_NEAR(ring->vertices[38].x, 4, 1e-4f);  // the last pair lies on the first
  EXPECT_NEAR(ring->vertices[38].y, 0, 1e-4f);
  // Twenty pairs leave 19 gaps, so neighbours are 360 / 19, about 18.9 degrees, apart.
  EXPECT_NEAR(ring->vertices[2].x, 4 * std::cos(360.0f / 19 * eng::DEG2RAD), 1e-4f);
  // The closing pair repeats the first position but has its own texture coordinate, which lets the
  // texture run to 1 instead of jumping back to 0.
  EXPECT_NEAR(ring->uv[39].x, 1, 1e-5f);
  EXPECT_EQ(ring->vertices[1], (eng::Vec2{8, 0}));
  // Each of the 19 gaps is a quad of two triangles, or six indices.
  EXPECT_EQ(ring->triangles.size(), 19u * 6);
  EXPECT_TRUE(ring->problem().empty());

  auto* other = engine.CreateObject("Border2")->AddComponent<WorldBorder>();
  // Has no effect on the shape, since a shared ring already exists when this border starts.
  other->numberOfSegments = 5;
  engine.Frame();
  EXPECT_EQ(other->GetMaterial()->sharedMesh(), ring);
  EXPECT_EQ(ring->vertices.size(), 40u);

  mask->Colorize(eng::Color{1, 0, 0, 1});
  EXPECT_EQ(border->GetMaterial()->color, (eng::Color{1, 0, 0, 1}));
}

TEST_F(ArenaTest, ALaterSceneShowsTheRingTheFirstBorderBuilt) {
  WorldBorder::ForgetSharedMesh();
  engine.CreateObject("Border")->AddComponent<WorldBorder>();
  engine.Frame();
  const std::shared_ptr<eng::MeshData> ring = WorldBorder::SharedMesh();
  ASSERT_TRUE(ring);
  eng::SceneManager::RegisterScene("LaterArena", [](eng::Scene& s) {
    auto* later = s.CreateObject("Border")->AddComponent<WorldBorder>();
    later->numberOfSegments = 72;
    later->innerRadius = 6.85f;
  });
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LaterArena"));
  engine.Frame();
  const auto borders = eng::FindObjectsOfType<WorldBorder>();
  // Loading the scene removed the first border, so the one found here is the later one, with its
  // own settings of 72 and 6.85.
  ASSERT_EQ(borders.size(), 1u);
  EXPECT_EQ(borders.front()->GetMaterial()->sharedMesh(), ring) << "the ring is reused, not rebuilt";
  EXPECT_EQ(ring->vertices.size(), 40u);
  EXPECT_NEAR(ring->vertices[0].x, 4, 1e-4f);
  // Asked explicitly, a border rebuilds the shared ring from its own settings.
  borders.front()->UpdateMesh();
  // The rebuild writes into the existing mesh object, so whoever holds the pointer sees the new
  // shape: 72 pairs, or 144 vertices.
  EXPECT_EQ(WorldBorder::SharedMesh(), ring);
  EXPECT_EQ(ring->vertices.size(), 144u);
  EXPECT_NEAR(ring->vertices[0].x, 6.85f, 1e-4f);
  // Drops the 72-pair ring, which would otherwise be picked up by the next border in this process.
  WorldBorder::ForgetSharedMesh();
}

TEST_F(ArenaTest, ParallaxFollowsAFractionOfTheCameraTravel) {
  eng::GameObject* cam = engine.CreateObject("Camera");
  cam->AddComponent<eng::Camera>();
  auto* targets = cam->AddComponent<Camera2DTargetsBrumlo>();
  cam->AddComponent<Camera2DMoverStandard>();
  auto* driver = cam->AddComponent<Camera2D>();
  driver->targets = targets;
  auto* layer = engine.CreateObject("Hills")->AddComponent<ParallaxItem>();
  layer->_value = 0.5f;
  layer->transform().SetPosition(eng::Vec2{1, 1});
  // Lets the layer start while the camera is still at the origin, so that the travel is measured
  // from there.
  engine.Frame();
  cam->transform().SetPosition(eng::Vec2{10, 4});  // stands for a camera move
  // Called directly, so the camera driver gets no turn to move the camera between the shift and
  // the check.
  layer->OnUpdate();
  // Half of the 10 travelled in x is added to the starting 1, giving 6. The camera's 4 in y is not
  // followed.
  EXPECT_EQ(layer->transform().position2(), (eng::Vec2{6, 1}));
}

// A decoration that counts what reaches it.
class CountingDecoration : public VenueAsset {
  ENG_TYPE(CountingDecoration, VenueAsset)
 public:
  // Shared by all copies, so it tells how many were made even after some are destroyed.
  inline static int created = 0;
  float progress = -1;
  void OnCreate() override { ++created; }
  void SetProgress(float p) override { progress = p; }
};

// Setting the same venue again keeps the copies, a different one replaces them, and null leaves
// the current one in place.
TEST_F(ArenaTest, VenueDressingIsRebuiltOnlyWhenTheVenueChanges) {
  auto* rim = engine.CreateObject("Border")->AddComponent<WorldBorder>();
  mask->border = rim;
  auto* manager = engine.CreateObject("Venue")->AddComponent<VenueAssetsManager>();
  // The template lives outside the scene and belongs to this test; the manager shows copies of it.
  std::unique_ptr<eng::GameObject> templ = engine.CreateDetached("Tree");
  auto* decoration = templ->AddComponent<CountingDecoration>();
  VenueAssetsData forest, beach;
  // The empty entry is skipped, which is why one active asset is expected below.
  forest.assets = {decoration, nullptr};
  forest.frameColor = eng::Color{0, 1, 0, 1};
  beach.assets = {decoration};
  beach.frameColor = eng::Color{1, 1, 0, 1};
  engine.Frame();
  // Starts the count here, so that making the template does not enter into it.
  CountingDecoration::created = 0;

  manager->SetVenue(&forest);
  manager->SetProgress(0.3f);
  manager->SetVenue(&forest);
  EXPECT_EQ(CountingDecoration::created, 1);
  ASSERT_EQ(manager->activeAssets().size(), 1u);
  // A reference that becomes empty when its object is destroyed, which lets the check after the
  // venue change see that the old copy is gone.
  eng::Ref<VenueAsset> firstCopy = manager->activeAssets()[0];
  EXPECT_FLOAT_EQ(static_cast<CountingDecoration*>(firstCopy.Get())->progress, 0.3f);
  EXPECT_EQ(rim->GetMaterial()->color, forest.frameColor);

  manager->SetVenue(&beach);
  manager->SetVenue(nullptr);  // changes nothing
  engine.Frame();
  EXPECT_FALSE(firstCopy);
  EXPECT_EQ(CountingDecoration::created, 2);
  EXPECT_EQ(manager->venue(), &beach);
  EXPECT_EQ(rim->GetMaterial()->color, beach.frameColor);

  manager->DestroyActiveAssets();
  // The same venue is built again here because its copies were destroyed explicitly, which brings
  // the count to 3.
  manager->SetVenue(&beach);
  EXPECT_EQ(CountingDecoration::created, 3);
}

// Stands in for the fighters' push force: a hit that takes more than half of the full life shows the
// critical pop-up, one below a tenth the tough-skin pop-up, at the hit fighter's position.
struct StandInHitSource {
  eng::Event<float, eng::Vec3> OnLifeRatioLost;
};

// Follows pop-ups from the hit through the pool and back: a finished copy is hidden, and the next
// request for the same template returns it instead of making another.
TEST_F(ArenaTest, HitPopUpsArePooledAndReturnAtTheEndOfTheirClip) {
  auto* feedback = engine.CreateObject("LevelHitFeedback")->AddComponent<LevelHitFeedback>();
  eng::GameObject* critical = engine.CreateObject("Critical");
  feedback->gfxCritical = critical->AddComponent<LevelHitFeedbackGfx>();
  eng::GameObject* tough = engine.CreateObject("ToughSkin");
  feedback->gfxToughSkin = tough->AddComponent<LevelHitFeedbackGfx>();
  engine.Frame();
  EXPECT_FALSE(critical->activeSelf());  // templates stay hidden
  EXPECT_FALSE(tough->activeSelf());

  StandInHitSource hits;
  std::vector<LevelHitFeedbackGfx*> shown;
  hits.OnLifeRatioLost.Add([&](float r, eng::Vec3 at) {
    LevelHitFeedback* f = LevelHitFeedback::script();
    if (r > 0.5f)
      shown.push_back(f->Add(f->gfxCritical.Get(), at));
    else if (r > 0 && r < 0.1f)
      shown.push_back(f->Add(f->gfxToughSkin.Get(), at));
  });
  hits.OnLifeRatioLost.Invoke(0.7f, {1, 2, 0});
  hits.OnLifeRatioLost.Invoke(0.9f, {3, 4, 0});
  hits.OnLifeRatioLost.Invoke(0.3f, {0, 0, 0});  // neither
  hits.OnLifeRatioLost.Invoke(0.05f, {5, 5, 0});
  ASSERT_EQ(shown.size(), 3u);
  ASSERT_NE(shown[0], nullptr);
  // The first critical copy is still showing when the second is requested, so a second one has to
  // be made.
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_EQ(shown[0]->transform().parent(), &feedback->transform());
  EXPECT_EQ(shown[1]->transform().position2(), (eng::Vec2{3, 4}));
  EXPECT_TRUE(shown[0]->gameObject().activeSelf());
  // Finding the text at position 0 means that the copy's name begins with the template's name.
  EXPECT_EQ(shown[2]->gameObject().name.rfind("ToughSkin", 0), 0u);

  // Calls the method by its name, as an event in an animation clip does; the second copy below is
  // ended by a plain call.
  EXPECT_TRUE(eng::CallMethod(*shown[0], "AnimationDone"));
  shown[1]->transform().SetParent(nullptr);  // a caller that re-parented its copy
  shown[1]->AnimationDone();
  EXPECT_FALSE(shown[0]->gameObject().activeSelf());
  LevelHitFeedbackGfx* again = feedback->Add(feedback->gfxCritical.Get(), {7, 7, 0});
  EXPECT_EQ(again, shown[0]);
  EXPECT_TRUE(again->gameObject().activeSelf());
  LevelHitFeedbackGfx* second = feedback->Add(feedback->gfxCritical.Get(), {7, 7, 0});
  // The copies come back in the order they finished, and the one moved elsewhere is put under the
  // feedback object again.
  EXPECT_EQ(second, shown[1]);
  EXPECT_EQ(second->transform().parent(), &feedback->transform());
}

}  // namespace
