// The camera's area markers, look-ahead and ground limit; the sprite-sheet, sorting and colour
// effects; the point trail; and the snapping of decorations to a path terrain.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/camera/Camera2DForwardFocus.h"
#include "game/world/camera/Camera2DLimits.h"
#include "game/world/camera/Camera2DModifier.h"
#include "game/world/camera/Camera2DModifiers.h"
#include "game/world/camera/Camera2DMover.h"
#include "game/world/decorations/Decoration.h"
#include "game/world/decorations/PathTerrain.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/world/effects/GroundInstantiator.h"
#include "game/world/effects/InViewEffect.h"
#include "game/world/effects/LayerSortingOrder.h"
#include "game/world/effects/LerpSpriteColorEffect.h"
#include "game/world/effects/LerpTerrainColorEffect.h"
#include "game/world/effects/PointTrail.h"
#include "game/world/effects/SpriteSheetHandler.h"
#include "game/world/segments/LevelSegment.h"

namespace {

// The step passed to the camera plugins when a test calls them directly, apart from the engine's
// own frames.
constexpr float STEP = 0.02f;

// Degrees in 0..360.
float Turn(float degrees) {
  // fmod keeps the sign of its first argument, so -90 stays -90 here and needs the added turn to
  // become 270. Angles that differ by whole turns then compare as equal.
  const float r = std::fmod(degrees, 360.0f);
  return r < 0 ? r + 360 : r;
}

// Supplies an engine, a log capture and a camera object with a bare mover. The initialisers run in
// declaration order, so the engine has to stay above the camera that it creates.
struct LookWorld : ::testing::Test {
  eng::Engine engine;
  eng::LogCapture log;
  eng::GameObject* cam = engine.CreateObject("Main Camera");
  Camera2DMover* mover = cam->AddComponent<Camera2DMover>();
  // Shared by the calls of one test: a field set for one check keeps its value for the following
  // ones.
  CameraInfo info;

  eng::GameObject* At(const char* name, eng::Vec2 p) {
    eng::GameObject* go = engine.CreateObject(name);
    go->transform().SetPosition(p);
    return go;
  }
  // Many steps with the same record: the eased value settles on the goal.
  template <class F>
  static auto Settle(F step) {
    // The result type follows from the step, so the same helper settles a zoom number and an
    // offset vector.
    decltype(step()) value{};
    // At a step of 0.02 this makes 40 units of time, long enough for the easing to close in on its
    // goal within the tolerances used below.
    for (int i = 0; i < 2000; ++i) value = step();
    return value;
  }
};

// ---- area markers ----

TEST_F(LookWorld, MarkersPullAndZoomByTheirStrengthAtTheBasePosition) {
  auto* modifiers = cam->AddComponent<Camera2DModifiers>();
  auto* pull = At("Pull", {10, 0})->AddComponent<Camera2DPositionModifier>();
  auto* zoom = At("Zoom", {0, 20})->AddComponent<Camera2DZoomModifier>();
  // The base type neither pulls nor zooms; it is here to show that such a marker lands in neither
  // list.
  auto* other = At("Other", {0, 0})->AddComponent<Camera2DModifier>();
  // Markers register when they start. The plugin is added before this frame, so it is there to
  // receive them.
  engine.Frame();
  EXPECT_EQ(modifiers->positionModifierCount(), 1u) << "a bare marker is ignored";
  EXPECT_EQ(modifiers->zoomModifierCount(), 1u);

  // Distance 10 of 20: ratio 0.5, half way; full strength anywhere inside without smoothing.
  EXPECT_FLOAT_EQ(pull->GetRatio({0, 0}), 0.5f);
  // Half of the way from the origin to the marker at x = 10.
  EXPECT_NEAR(pull->GetPosition({0, 0}).x, 5, 1e-5f);
  // Without smoothing the ratio no longer scales the pull, so the full 10 is returned.
  pull->smooth = false;
  EXPECT_NEAR(pull->GetPosition({0, 0}).x, 10, 1e-5f);
  // Exactly at the radius: nothing in either mode.
  EXPECT_EQ(zoom->GetZoomOffset({0, 0}), 0);
  zoom->smooth = false;
  EXPECT_EQ(zoom->GetZoomOffset({0, 0}), 0);
  zoom->smooth = true;
  EXPECT_FLOAT_EQ(zoom->GetZoomOffset({0, 10}), 2) << "half of 4 half way in";
  (void)other;

  // The plugin eases toward the goals; a second marker out of range halves the pull.
  pull->smooth = true;
  // Smoothing is on again, so the goal is the 5 computed above.
  EXPECT_NEAR(Settle([&] { return modifiers->GetPositionOffsetPostMover(*mover, info, STEP); }).x, 5, 1e-3f);
  At("Far", {100, 100})->AddComponent<Camera2DPositionModifier>();
  engine.Frame();
  // The pulls are averaged over the registered markers, including those out of range: (5 + 0) / 2
  // = 2.5.
  EXPECT_NEAR(Settle([&] { return modifiers->GetPositionOffsetPostMover(*mover, info, STEP); }).x, 2.5f, 1e-3f);
  // Moves the base position to half way towards the zoom marker, where the offset is 2.
  info.position = {0, 10, 0};
  EXPECT_NEAR(Settle([&] { return modifiers->GetZoomOffset(*mover, info, STEP); }), 2, 1e-3f);

  // Disabled or inactive markers are skipped; destroyed ones leave the lists.
  zoom->disabled = true;
  EXPECT_NEAR(Settle([&] { return modifiers->GetZoomOffset(*mover, info, STEP); }), 0, 1e-3f);
  // The marker leaves the list during the destruction itself, without a frame in between, and only
  // Far remains.
  eng::DestroyImmediate(&pull->gameObject());
  EXPECT_EQ(modifiers->positionModifierCount(), 1u);
}

// Registration happens once, when a marker starts, and the plugin does not search for earlier
// markers when it arrives later. The order in which the two start therefore decides whether a
// marker has an effect.
TEST_F(LookWorld, AMarkerThatStartsBeforeThePluginStaysUnregistered) {
  At("Early", {0, 0})->AddComponent<Camera2DZoomModifier>();
  engine.Frame();
  auto* modifiers = cam->AddComponent<Camera2DModifiers>();
  engine.Frame();
  EXPECT_EQ(modifiers->zoomModifierCount(), 0u);
}

// ---- look-ahead and the ground limit ----

TEST_F(LookWorld, ForwardFocusLooksAheadByTheShareOfTheSpeed) {
  auto* camera = cam->AddComponent<eng::Camera>();
  camera->orthographicSize = 5;
  camera->aspect = 1.6f;
  auto* focus = cam->AddComponent<Camera2DForwardFocus>();
  focus->limitGroundRatio = 1;
  engine.Frame();
  // The cases cover both directions, a speed too low to shift the view, a high one that stops at
  // 2, and vertical movement, which never shifts it.
  struct Case {
    eng::Vec2 velocity, expected;
  } cases[] = {{{5.5f, 0}, {1, 0}},  {{-5.5f, 0}, {-1, 0}}, {{0.5f, 0}, {0, 0}},
               {{30, 0}, {2, 0}},    {{0, 5.5f}, {0, 0}},   {{0, -5.5f}, {0, 0}}};
  for (const Case& c : cases) {
    info.velocity = c.velocity;
    // The same component runs through all cases and still holds the eased offset of the one
    // before; settling first removes that remainder.
    const eng::Vec2 offset = Settle([&] { return focus->GetPositionOffsetPostMover(*mover, info, STEP); });
    EXPECT_NEAR(offset.x, c.expected.x, 1e-3f) << c.velocity.x << "," << c.velocity.y;
    EXPECT_NEAR(offset.y, c.expected.y, 1e-3f) << c.velocity.x << "," << c.velocity.y;
  }
}

TEST_F(LookWorld, LimitsLiftTheCameraByTheGroundShareAboveTheLimit) {
  auto* camera = cam->AddComponent<eng::Camera>();
  camera->orthographicSize = 5;  // a view 10 units high, from -5 to 5
  camera->aspect = 1.6f;
  auto* limits = cam->AddComponent<Camera2DLimits>();
  // All bits set, so the ground is found on whatever layer it lies.
  limits->_hitMask = ~0;
  eng::GameObject* ground = At("Ground", {0, -2});  // its top at 1: 60 % of the view
  // The box is 6 high around y = -2 and reaches from -5 to 1, which covers 6 of the 10 units in
  // view.
  ground->AddComponent<eng::BoxCollider2D>()->SetSize({100, 6});
  engine.Frame();
  EXPECT_NEAR(Camera2DLimits::GroundRatio(*camera, {0, 0}, 5, ~0), 0.6f, 1e-4f);
  EXPECT_NEAR(Camera2DLimits::GroundRatio(*camera, {0, 0}, 0, ~0), 0.6f, 1e-4f) << "no columns counts as one";
  // The ratio cannot exceed 1, so a limit of 2 switches the lift off in practice.
  EXPECT_NEAR(Settle([&] { return limits->GetPositionOffsetPostMover(*mover, info, STEP); }).y, 0, 1e-4f)
      << "a limit of 2 never lifts";
  limits->_maxGroundRatio = 0.4f;
  // The ground exceeds the limit by 0.6 - 0.4 = 0.2 of a view 10 units high, so the camera rises
  // by 2.
  EXPECT_NEAR(Settle([&] { return limits->GetPositionOffsetPostMover(*mover, info, STEP); }).y, 2, 1e-3f);
}

// ---- sprite parameters, sorting, colours ----

TEST_F(LookWorld, SpriteSheetCellsAndTheDissolveReachTheSprite) {
  eng::GameObject* go = At("Sheet", {0, 0});
  auto* sprite = go->AddComponent<eng::SpriteRenderer>();
  auto* sheet = go->AddComponent<SpriteSheetHandler>();
  sheet->SetRow(3);
  sheet->SetColumns(1);
  sheet->dissolveAmount = 0.4f;
  engine.Frame();
  // Red carries the row, 3 / 4, green the column, 1 / 4, and blue the dissolve. The sprite's cell
  // swaps the first two, because x comes from the column and y from the row.
  EXPECT_EQ(sheet->spriteVertexColor, eng::Color(0.75f, 0.25f, 0.4f, 1));
  EXPECT_EQ(sprite->sheetCell, eng::Rect(0.25f, 0.75f, 0.25f, 0.25f));
  EXPECT_FLOAT_EQ(sprite->dissolve, 0.4f) << "an animated dissolve shows every frame";
  // The cell applied to a sheet of 400 by 200: x = 0.25 * 400 = 100 and y = 0.75 * 200 = 150, with
  // a size of 100 by 50.
  EXPECT_EQ(sprite->DrawnRegion(400, 200), eng::Rect(100, 150, 100, 50));
  // The dissolve reduces the opacity: 1 - 0.4.
  EXPECT_FLOAT_EQ(sprite->DrawnColor().a, 0.6f);
  sheet->numOfRows = 0;  // no rows: one cell, not a division by zero
  sheet->SetRow(0);
  EXPECT_EQ(sheet->spriteVertexColor.r, 0);

  eng::GameObject* free = At("Free", {0, 0});
  auto* freeSprite = free->AddComponent<eng::SpriteRenderer>();
  auto* rect = free->AddComponent<SpriteSheetHandlerNoGrid>();
  // Nothing is packed before the first frame or an explicit set.
  EXPECT_EQ(rect->spriteVertexColor, eng::Color(0, 0, 0, 0));
  rect->width = 0.5f;
  rect->height = 0.25f;
  rect->xOffset = 0.5f;
  rect->yOffset = 0.75f;
  engine.Frame();
  // Here the colour holds width, height, x and y in that order, while the rectangle below starts
  // with x and y.
  EXPECT_EQ(rect->spriteVertexColor, eng::Color(0.5f, 0.25f, 0.5f, 0.75f));
  EXPECT_EQ(freeSprite->sheetCell, eng::Rect(0.5f, 0.75f, 0.5f, 0.25f));
}

// Sets one sorter to a new order and expects the others to move by the same difference, so the
// drawing order within the group is preserved.
TEST_F(LookWorld, SortingOrderShiftsTheSubtreeKeepingRelativeOrders) {
  eng::GameObject* root = At("Root", {0, 0});
  auto* rootSprite = root->AddComponent<eng::SpriteRenderer>();
  auto* rootOrder = root->AddComponent<LayerSortingOrder>();
  rootOrder->sortingOrder = 5;
  auto* second = root->AddComponent<LayerSortingOrder>();
  second->sortingOrder = 6;
  eng::GameObject* child = At("Child", {0, 0});
  child->transform().SetParent(&root->transform());
  auto* childSprite = child->AddComponent<eng::SpriteRenderer>();
  auto* childOrder = child->AddComponent<LayerSortingOrder>();
  childOrder->sortingOrder = 7;
  int rootChanges = 0, childChanges = 0;
  rootOrder->onChange.Add([&] { ++rootChanges; });
  childOrder->onChange.Add([&] { ++childChanges; });

  // Going from 5 to 10 is a shift of 5, which takes the second sorter from 6 to 11 and the child
  // from 7 to 12.
  rootOrder->SetSortingOrder("Front", 10, true);
  EXPECT_EQ(rootOrder->sortingOrder, 10);
  EXPECT_EQ(second->sortingOrder, 11) << "another sorter on the root's own object shifts too";
  EXPECT_EQ(childOrder->sortingOrder, 12);
  EXPECT_EQ(childSprite->sortingOrder, 12);
  EXPECT_EQ(childSprite->sortingLayerName, "Front");
  // One event for each sorter: the child must not be notified twice, although the shift reaches it
  // through its parent.
  EXPECT_EQ(rootChanges, 1);
  EXPECT_EQ(childChanges, 1);
  (void)rootSprite;
}

TEST_F(LookWorld, ColourLerpsClampTheVenueProgress) {
  eng::GameObject* go = At("Tinted", {0, 0});
  auto* sprite = go->AddComponent<eng::SpriteRenderer>();
  auto* lerp = go->AddComponent<LerpSpriteColorEffect>();
  lerp->target = sprite;
  lerp->colorStart = eng::Color(1, 0, 0, 1);
  lerp->colorEnd = eng::Color(0, 0, 1, 1);
  // Ratios outside 0 to 1 stop at the nearer end instead of running past the two colours.
  lerp->SetVisibilityRatio(1.5f);
  EXPECT_EQ(sprite->color, lerp->colorEnd);
  lerp->SetVisibilityRatio(-1);
  EXPECT_EQ(sprite->color, lerp->colorStart);
  lerp->SetVisibilityRatio(0.5f);
  EXPECT_EQ(sprite->color, eng::Color(0.5f, 0, 0.5f, 1));

  // The terrain's fill takes the colour and is drawn again with it.
  eng::GameObject* ground = At("Ground", {0, 0});
  auto* groundSprite = ground->AddComponent<eng::SpriteRenderer>();
  auto* terrain = ground->AddComponent<PathTerrain>();
  terrain->points = {{0, 0}, {1, 0}, {1, 1}};
  auto* terrainLerp = ground->AddComponent<LerpTerrainColorEffect>();
  terrainLerp->target = terrain;
  terrainLerp->colorEnd = eng::Color(0, 1, 0, 1);
  terrainLerp->SetVisibilityRatio(2);
  EXPECT_EQ(terrain->fillColor, terrainLerp->colorEnd);
  // No frame has run since the terrain was set up, so this shape can only come from a rebuild
  // inside SetVisibilityRatio.
  ASSERT_EQ(groundSprite->shapes.size(), 1u);
  EXPECT_EQ(groundSprite->shapes[0].fillColor, terrainLerp->colorEnd);
}

// ---- trail ----

TEST_F(LookWorld, TrailGrowsToItsLengthAndDragsItsLinksAlong) {
  eng::GameObject* head = At("Head", {0, 0});
  auto* line = head->AddComponent<eng::LineRenderer>();
  auto* trail = head->AddComponent<PointTrail>();
  trail->_line = line;
  engine.Frame();
  ASSERT_EQ(trail->positions().size(), 1u);
  // Ten links of 0.1 need one unit of travel. Four units go well beyond that, so the count is held
  // by its limit and not by the distance covered.
  for (int i = 1; i <= 80; ++i) {  // 4 units in steps of half a link
    head->transform().SetPosition(eng::Vec2{0.05f * static_cast<float>(i), 0});
    engine.Frame();
  }
  ASSERT_EQ(trail->positions().size(), 10u) << "floor(1 / 0.1) links";
  EXPECT_EQ(line->positionCount(), 11) << "the head, then the links";
  head->transform().SetPosition(eng::Vec2{50, 0});  // a jump: the chain is dragged, links stay 0.1 apart
  engine.Frame();
  // Walks from the head down the chain, comparing each link with the one before it. The gap
  // between the head and the first link is thus checked as well.
  eng::Vec2 previous = head->transform().position2();
  for (eng::Vec2 p : trail->positions()) {
    EXPECT_NEAR(eng::Vec2::Distance(p, previous), 0.1f, 1e-3f);
    previous = p;
  }
  // Clearing leaves one point, the same state as after the first frame.
  trail->Clear();
  EXPECT_EQ(trail->positions().size(), 1u);
  // The number of links is the length divided by the precision, so zero needs its own answer. One
  // point is kept even then.
  trail->_precision = 0;  // no links to grow to, and no endless chain
  EXPECT_EQ(trail->maxPoints(), 0);
  engine.Frame();
  EXPECT_EQ(trail->positions().size(), 1u);
}

// ---- reach icon ----

TEST_F(LookWorld, TheReachIconPopsUpOnReachAndGoesAgain) {
  auto* enemy = At("Enemy", {0, 0})->AddComponent<AITemplate>();
  eng::GameObject* icon = At("Icon", {0, 1});
  // The effect listens to the enemy above it, so the icon is attached before the component is
  // added.
  icon->transform().SetParent(&enemy->transform());
  auto* effect = icon->AddComponent<InViewEffect>();
  engine.Frame();
  // Hidden means a scale of zero and a quarter turn, not an inactive object.
  EXPECT_EQ(icon->transform().localScale(), eng::Vec2(0, 0));
  EXPECT_FLOAT_EQ(icon->transform().localRotation(), 90);
  enemy->EnterReach.Invoke();
  EXPECT_TRUE(effect->_isVivisle);
  // The pop is still inside its 0.4 s here; the further 0.2 s bring the total to 0.5 s, past the
  // point where it hides by itself.
  engine.RunSeconds(0.3f);
  EXPECT_GT(icon->transform().localScale().x, 0.5f);
  engine.RunSeconds(0.2f);  // 0.4 s after showing it hides by itself
  EXPECT_FALSE(effect->_isVivisle);
  // The flag changes at once, but the shrinking takes time and is given 0.6 s to finish.
  engine.RunSeconds(0.6f);
  EXPECT_NEAR(icon->transform().localScale().x, 0, 1e-3f);
  EXPECT_TRUE(icon->activeSelf()) << "the object stays active";
  enemy->EnterReach.Invoke();
  // Both events arrive without a frame between them, so the hiding has to override a pop that has
  // barely begun.
  enemy->LeaveReach.Invoke();
  EXPECT_FALSE(effect->_isVivisle) << "leaving the reach hides it at once";
  engine.RunSeconds(1);
  EXPECT_NEAR(icon->transform().localScale().x, 0, 1e-3f) << "a quick leave is not outlasted by the pop";
  eng::DestroyImmediate(icon);
  // The enemy outlives its icon. If the handler were still attached, this call would reach a
  // destroyed component.
  enemy->EnterReach.Invoke();  // no handler left on a destroyed icon
}

// ---- ground drops ----

TEST_F(LookWorld, GroundDropsFollowTheMovingParentOntoTheGround) {
  eng::GameObject* ground = At("Ground", {0, 0});
  ground->AddComponent<eng::BoxCollider2D>()->SetSize({100, 1});  // its top at 0.5
  eng::GameObject* print = At("Print", {0, 0});
  print->AddComponent<eng::SpriteRenderer>();
  // The print is only a pattern to copy. It stays inactive and is told apart from its copies by
  // their name.
  print->SetActive(false);
  eng::GameObject* walker = At("Walker", {0, 1.5f});
  eng::GameObject* dropperObject = At("Dropper", {0, 0});
  dropperObject->transform().SetParent(&walker->transform());
  // The local offset is read as the reach. From the walker at y = 1.5 it extends down to 0, past
  // the ground's top at 0.5.
  dropperObject->transform().SetLocalPosition(eng::Vec2{0, 1.5f});  // reach 1.5, down to the ground
  auto* dropper = dropperObject->AddComponent<GroundInstantiator>();
  dropper->mask = ~0;
  dropper->_itemToInstantiate = print;
  // Drops are made only while the movement lies within these ranges. The walker's 0.1 a frame
  // falls between 0.05 and 0.2, and with no vertical movement it also stays inside the narrow y
  // range.
  dropper->_minVelX = 0.05f;
  dropper->_maxVelX = 0.2f;
  dropper->_minVelY = -0.01f;
  dropper->_maxVelY = 0.01f;
  engine.Frame();
  EXPECT_EQ(dropperObject->transform().parent(), nullptr) << "it lives at the scene root";
  auto prints = [] {
    std::vector<eng::GameObject*> out;
    // Inactive sprites are searched too, so a copy counts whether or not it has been switched on.
    for (auto* s : eng::FindObjectsOfType<eng::SpriteRenderer>(true))
      if (s->gameObject().name == "Print(Clone)") out.push_back(&s->gameObject());
    return out;
  };
  for (int i = 0; i < 30; ++i) {  // half a second at 0.1 units a frame
    walker->transform().Translate({0.1f, 0});
    engine.Frame();
  }
  const auto dropped = prints();
  ASSERT_GE(dropped.size(), 1u);
  EXPECT_LE(dropped.size(), 2u) << "at most one drop per cooldown";
  EXPECT_NEAR(dropped.front()->transform().position().y, 0.5f, 1e-3f) << "on the ground under the walker";
  // Detached from the walker, the dropper still has to copy its position each frame.
  EXPECT_NEAR(dropperObject->transform().position().x, walker->transform().position().x, 1e-4f);
  // At zero speed the movement is below the minimum of 0.05, so the count stays the same even
  // after the cooldown has passed.
  for (int i = 0; i < 30; ++i) engine.Frame();  // standing still: nothing more
  EXPECT_EQ(prints().size(), dropped.size());

  // The reference turns empty when its object is destroyed, which a plain pointer could not show.
  eng::Ref<eng::GameObject> self(dropperObject);
  // Destroy takes effect later and the dropper is no longer a child, so it has to notice the loss
  // by itself; the frames leave time for both.
  eng::Destroy(walker);
  engine.RunFrames(3);
  EXPECT_FALSE(self) << "gone once its parent is";
}

// ---- decorations ----

struct DecorationWorld : LookWorld {
  eng::GameObject* segment = At("Segment", {0, 0});
  PathTerrain* terrain = nullptr;
  void SetUp() override {
    segment->AddComponent<LevelSegment>();
    eng::GameObject* ground = At("Ground", {1, 1});
    ground->transform().SetParent(&segment->transform());
    ground->AddComponent<eng::SpriteRenderer>();
    terrain = ground->AddComponent<PathTerrain>();
    terrain->points = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  }
  // The prop is placed below the segment, because a decoration without a terrain of its own looks
  // for one in the segment around it.
  Decoration* Prop(eng::Vec2 at) {
    eng::GameObject* go = At("Prop", at);
    go->transform().SetParent(&segment->transform());
    return go->AddComponent<Decoration>();
  }
};

TEST_F(DecorationWorld, ADecorationSnapsToItsSegmentAndKeepsItsFraction) {
  Decoration* prop = Prop({2, 1.5f});  // nearest to the path's first point, (1, 1) in the world
  prop->SnapToMesh();
  EXPECT_EQ(prop->terrain.Get(), terrain) << "found in the enclosing segment";
  EXPECT_EQ(prop->startIndex, 0);
  EXPECT_EQ(prop->endIndex, 1);
  // The fraction uses the straight distance to the start point and not the projection onto the
  // path: sqrt(1.25) is about 1.118, and divided by the length 4 this gives about 0.28. The prop
  // therefore lands at x = 2.118 and not at 2.
  const float ratio = std::sqrt(1 + 0.25f) / 4;
  EXPECT_FLOAT_EQ(prop->ratio, ratio);
  EXPECT_NEAR(prop->transform().position().x, 1 + 4 * ratio, 1e-5f);
  EXPECT_NEAR(prop->transform().position().y, 1, 1e-5f);
  EXPECT_NEAR(Turn(prop->transform().rotation()), 180, 1e-3f) << "along the path, plus 180";

  // The terrain is edited: the decoration keeps the same fraction of the same segment.
  terrain->SetPoint(1, {4, 4});
  prop->SnapToMesh();
  EXPECT_NEAR(prop->transform().position().x, 1 + 4 * ratio, 1e-5f);
  EXPECT_NEAR(prop->transform().position().y, 1 + 4 * ratio, 1e-5f);
  EXPECT_NEAR(Turn(prop->transform().rotation()), 225, 1e-3f);

  // A forced angle is used once; an inverted fill turns by 360 instead of 180.
  prop->forcedRotation = 90;
  prop->offsetRotation = 5;
  prop->SnapToMesh();
  EXPECT_NEAR(Turn(prop->transform().rotation()), 95, 1e-3f);
  EXPECT_EQ(prop->forcedRotation, -1);
  terrain->fillMode = TerrainFillMode::InvertedClosed;
  prop->SnapToMesh();
  EXPECT_NEAR(Turn(prop->transform().rotation()), 50, 1e-3f) << "45 + 360 + the offset";

  // The last point wraps to the first.
  prop->startIndex = 7;
  prop->SnapToMesh();
  EXPECT_EQ(prop->startIndex, 3);
  EXPECT_EQ(prop->endIndex, 0);
}

TEST_F(DecorationWorld, SnapsWithoutATerrainOrPathLogAndChangeNothing) {
  // It has no parent and so no segment to search, which leaves it without a terrain.
  eng::GameObject* loose = At("Loose", {3, 3});
  auto* prop = loose->AddComponent<Decoration>();
  prop->SnapToMesh();
  EXPECT_TRUE(log.ContainsPart("Terrain not found!"));
  EXPECT_EQ(loose->transform().position2(), eng::Vec2(3, 3));
  // The terrain is still found this time, but it has no points to snap to.
  terrain->points.clear();
  Decoration* inSegment = Prop({2, 2});
  inSegment->SnapToMesh();
  EXPECT_TRUE(log.ContainsPart("There is no path!"));
  // The start index keeps its unset value, so a later snap can still choose the nearest segment.
  EXPECT_EQ(inSegment->startIndex, -1);
}

TEST_F(DecorationWorld, GroundAndTerrainDecorationsFollowTheMainPath) {
  auto* stone = At("Stone", {9, 9})->AddComponent<DecorationGround>();
  stone->terrain = terrain;
  // Point 2 is (4, 4), which is (5, 5) in the world; the offset lifts the stone to 5.5.
  stone->index = 2;
  stone->offset = {0, 0.5f};
  stone->Snap();
  EXPECT_EQ(stone->transform().position(), eng::Vec3(5, 5.5f, 0));

  eng::GameObject* grassObject = At("Grass", {2, 0});
  grassObject->AddComponent<eng::SpriteRenderer>();
  auto* grass = grassObject->AddComponent<PathTerrain>();
  // Three placeholder points, one for each entry in the list below; snapping overwrites them.
  grass->points = {{0, 0}, {0, 0}, {0, 0}};
  auto* edge = grassObject->AddComponent<DecorationTerrain>();
  edge->terrain = terrain;
  edge->decoration = grass;
  // Each entry pairs an index on the main path with an offset. The indexes run backwards, so the
  // order comes from this list and not from the path.
  edge->points = {{3, {0, 0}}, {2, {0, 0.2f}}, {1, {0, 0}}};
  edge->Snap();
  // The main terrain stands at (1, 1), the grass at (2, 0): its points move by (-1, 1).
  EXPECT_EQ(grass->GetPoint(0), eng::Vec2(-1, 5));
  // Point 2 at (4, 4) plus the offset (0, 0.2) and the shift (-1, 1) gives (3, 5.2).
  EXPECT_EQ(grass->GetPoint(1), eng::Vec2(3, 5.2f));
  EXPECT_EQ(grass->GetPoint(2), eng::Vec2(3, 1));
  EXPECT_EQ(grassObject->GetComponent<eng::SpriteRenderer>()->shapes.size(), 1u) << "rebuilt";
}

}  // namespace
