// Placeholders: item sets, positionings, the positioned, end-point and group placeholders, the
// spawner and the end-point collider.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/framework/utils/SeededRandom.h"
#include "game/world/placeholders/DrawPlaceholderBoxCollider.h"
#include "game/world/placeholders/EndPointPlaceholder.h"
#include "game/world/placeholders/PlaceholderEndpointPositioningInfo.h"
#include "game/world/placeholders/PlaceholderGroup.h"
#include "game/world/placeholders/PlaceholderPositioningArray.h"
#include "game/world/placeholders/PlaceholderPositioningCircular.h"
#include "game/world/placeholders/PlaceholderPositioningCircularUnitsFromCenter.h"
#include "game/world/placeholders/PlaceholderPositioningGrid.h"
#include "game/world/placeholders/PlaceholderPositioningLine.h"
#include "game/world/placeholders/PlaceholderPositioningSine.h"
#include "game/world/placeholders/PlaceholderSequencedItemSet.h"
#include "game/world/placeholders/PlaceholderWeightedItemSet.h"
#include "game/world/placeholders/PositionedPlaceholder.h"
#include "game/world/placeholders/ShuffeSequencedPlaceholders.h"
#include "game/world/placeholders/SpawnConditionValue.h"
#include "game/world/placeholders/Spawner.h"

namespace {

// Compares each axis with a small tolerance, since positions worked out from angles and divisions
// rarely hit exact floats. `what` names the table row in the failure message.
void ExpectNear(eng::Vec3 actual, eng::Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Owns the detached coin and gem that serve as prefabs, so they outlive the placeholders a test
// creates. The item set `coins` holds only a plain pointer to the coin.
struct PlaceholderTest : ::testing::Test {
  eng::Engine engine;
  std::unique_ptr<eng::GameObject> coin = eng::Engine::CreateDetached("Coin");
  std::unique_ptr<eng::GameObject> gem = eng::Engine::CreateDetached("Gem");
  PlaceholderSequencedItemSet coins;
  // This initialiser uses `engine`, so it has to stay below it: members are built in the order
  // they are declared.
  eng::GameObject* parent = engine.CreateObject("Segment");
  eng::LogCapture log;

  PlaceholderTest() {
    coins._items = {{coin.get()}};
    // The segment stands away from the origin so that mixing up local and world positions shows in
    // the results.
    parent->transform().SetPosition(eng::Vec2{5, 5});
  }
  // A placeholder under the segment, configured by `setup` before it wakes up (and spawns).
  PositionedPlaceholder* Positioned(eng::Vec2 local,
                                    const std::function<void(PositionedPlaceholder&)>& setup) {
    eng::GameObject* go = engine.CreateObject("Placeholder");
    go->SetActive(false);
    go->transform().SetParent(&parent->transform(), false);
    go->transform().SetLocalPosition(local);
    auto* p = go->AddComponent<PositionedPlaceholder>();
    p->itemSet = &coins;
    // `setup` runs after the default item set is assigned, so a test can replace that too, and
    // before activation, which does the spawning.
    setup(*p);
    go->SetActive(true);
    return p;
  }
  // Looks at direct children only and matches the start of the name, because spawned copies are
  // called "Coin(Clone)". Objects marked for destruction are skipped, as they can still be listed
  // under their parent.
  static std::vector<eng::GameObject*> Children(const eng::GameObject& go, const std::string& prefix) {
    std::vector<eng::GameObject*> out;
    for (eng::Transform* child : go.transform().children())
      if (child->gameObject().name.rfind(prefix, 0) == 0 && !child->gameObject().isDestroying())
        out.push_back(&child->gameObject());
    return out;
  }
};

TEST_F(PlaceholderTest, ItemSetsPickByWeightOrInTurn) {
  PlaceholderWeightedItemSet weighted;
  // The weights add up to 0.8, and the remaining 0.2 means no item. A draw equal to a running
  // total still belongs to that entry: 0.5 gives the coin, 0.8 the gem, and 0.9 gives null.
  weighted._items = {{{coin.get()}, 0.5f}, {{nullptr}, 0.3f}};
  weighted._items[1].prefab = gem.get();
  const struct {
    float r;
    const eng::GameObject* item;
  } draws[] = {{0, coin.get()}, {0.5f, coin.get()}, {0.8f, gem.get()}, {0.9f, nullptr}};
  for (const auto& d : draws) EXPECT_EQ(weighted.ItemFor(d.r), d.item) << d.r;
  // An entry without a prefab keeps its weight of 0.3 and is labelled Empty.
  weighted._items[1].prefab = nullptr;
  auto bars = weighted.GetSegmentBarData();
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].label, "Coin (50%)");
  EXPECT_EQ(bars[1].GetLabelWithPercentage(), "Empty (30%) (30%)");

  std::unique_ptr<eng::GameObject> key = eng::Engine::CreateDetached("Key");
  PlaceholderSequencedItemSet sequence;
  sequence._items = {{coin.get()}, {gem.get()}, {key.get()}};
  std::vector<const eng::GameObject*> handed;
  // The index stays at 99, yet the six calls walk through the three items twice. The turn
  // therefore comes from a position kept in the set, which wraps after the last item.
  for (int i = 0; i < 6; ++i) handed.push_back(sequence.GetItem(99, true));
  EXPECT_EQ(handed, (std::vector<const eng::GameObject*>{coin.get(), gem.get(), key.get(), coin.get(),
                                                         gem.get(), key.get()}));
  EXPECT_EQ(sequence.GetSegmentBarData()[2].GetLabelWithPercentage(), "Key (33.33334%)");

  // A shuffle reorders the same items, every order possible.
  std::set<std::vector<const eng::GameObject*>> orders;
  // A fixed seed makes the 60 shuffles the same on each run, so the count of orders below cannot
  // vary by chance.
  eng::Random::InitState(11);
  for (int i = 0; i < 60; ++i) {
    auto* shuffler = engine.CreateObject("Shuffler");
    shuffler->SetActive(false);
    // The list includes a null entry, which the shuffler has to pass over. The sets are assigned
    // while the object is inactive because activating it does the shuffling.
    shuffler->AddComponent<ShuffeSequencedPlaceholders>()->sets = {&sequence, nullptr};
    shuffler->SetActive(true);
    std::vector<const eng::GameObject*> order;
    for (const auto* item : sequence.GetPlaceholderItems()) order.push_back(item->prefab);
    orders.insert(order);
  }
  // Three items have 3 * 2 * 1 = 6 orders, and all of them must turn up.
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(PlaceholderTest, PositioningsPlaceItemsWhereTheirRulesSay) {
  PlaceholderPositioningLine centred;
  centred.startFromCenter = true;
  PlaceholderPositioningLine uniform;
  uniform.startFromCenter = true;
  uniform.uniformHorizontalSpacing = true;
  uniform.horizontalSpacing = 1;
  // With its default settings the grid has 10 by 10 slots from -5 to 5 and fills along x first.
  // Index 9 ends the first row, 99 is the last slot, 100 returns to slot 0 and -1 goes to slot 99.
  PlaceholderPositioningGrid grid;
  // Four items stand a quarter turn apart, counterclockwise from the right: index 1 is at 90
  // degrees, {0, 2}, and index 2 at 180 degrees, {-2, 0}.
  PlaceholderPositioningCircular circle;
  circle.radius = 2;
  PlaceholderPositioningCircularUnitsFromCenter snapped;
  snapped.radius = 2.5f;
  PlaceholderPositioningSine sine;
  sine.length = 4;
  sine.range = 2;
  PlaceholderPositioningArray list;
  list.position = {{1, 2}, {3, 4}};
  // Each row asks one positioning for the offset of item `index` out of `amount`. An amount of -1
  // makes the step a full turn backwards, so index 1 lands on {2, 0} again, and an amount of 0
  // must give the centre instead of dividing by zero.
  const struct {
    const char* what;
    PlaceholderPositioning* positioning;
    int index, amount;
    eng::Vec3 offset;
  } cases[] = {
      {"line centred 0", &centred, 0, 3, {-5, -0.25f}},
      {"line centred 1", &centred, 1, 3, {0, 0}},
      {"line centred 2", &centred, 2, 3, {5, 0.25f}},
      {"line uniform 0", &uniform, 0, 3, {-1, -0.25f}},
      {"line uniform 1", &uniform, 1, 3, {0, 0.25f}},
      {"line uniform 2", &uniform, 2, 3, {1, 0.75f}},
      {"line of one", &centred, 0, 1, {0, 0}},
      {"grid 0", &grid, 0, 1, {-5, -5}},
      {"grid 9", &grid, 9, 1, {5, -5}},
      {"grid 99", &grid, 99, 1, {5, 5}},
      {"grid 100 wraps", &grid, 100, 1, {-5, -5}},
      {"grid -1 wraps", &grid, -1, 1, {5, 5}},
      {"circle 1", &circle, 1, 4, {0, 2}},
      {"circle 2", &circle, 2, 4, {-2, 0}},
      {"circle 3", &circle, 3, 4, {0, -2}},
      {"circle snapped, 2.5 rounds to even", &snapped, 0, 4, {2, 0}},
      {"circle as the spawner asks (amount -1)", &circle, 0, -1, {2, 0}},
      {"circle snapped as the spawner asks", &snapped, 0, -1, {2, 0}},
      {"circle 1 of amount -1 turns the other way", &circle, 1, -1, {2, 0}},
      {"circle of no amount: the centre", &circle, 0, 0, {0, 0}},
      {"sine 1", &sine, 1, 4, {1, 0}},
      {"array 1", &list, 1, 2, {3, 4}},
  };
  for (const auto& c : cases) ExpectNear(c.positioning->GetPosition(c.index, c.amount), c.offset, c.what);

  EXPECT_EQ(list.GetMaxAmount(), 2);
  // The upper end of the range is what counts: 3 exceeds the two listed positions, while 2 just
  // fits.
  EXPECT_TRUE(list.IsSpawnRangeAboveMaxAmount(1, 3));
  EXPECT_FALSE(list.IsSpawnRangeAboveMaxAmount(1, 2));
  EXPECT_EQ(grid.GetMaxAmount(), 100);
  EXPECT_TRUE(grid.IsSpawnRangeAboveMaxAmount(1, 101));
  // A circle has no fixed set of slots and reports -1, where the array and the grid report how
  // many they hold.
  EXPECT_EQ(circle.GetMaxAmount(), -1);
  // An index past the array gives a zero offset and a log message, so the caller still gets a
  // usable position.
  ExpectNear(list.GetPosition(5, 6), {}, "past the array");
  EXPECT_TRUE(log.ContainsPart("has no position 5"));
  // With one column there is no gap to divide the width by, so x is 0. Index 3 is then the fourth
  // row: -5 + 3 * 10 / 9, about -1.67.
  grid.slotsW = 1;
  ExpectNear(grid.GetPosition(3, 1), {0, -5 + 10.0f / 9 * 3}, "a one-column grid stands on its centre line");
}

TEST_F(PlaceholderTest, EndPointSpacingFillsTheLine) {
  eng::GameObject* start = engine.CreateObject("Start");
  eng::GameObject* end = engine.CreateObject("End");
  end->transform().SetPosition(eng::Vec2{0, 10});
  PlaceholderEndpointPositioningInfo info;
  info.preferredSpacing = 3;
  // Three whole gaps of 3 fit into a length of 10, and a gap count of 3 means 4 items.
  EXPECT_EQ(info.GetSpawnAmount(start->transform(), end->transform()), 4);
  const float even[] = {0, 3, 6, 9};
  // Even spacing keeps the gap of 3 and stops at 9, short of the end. Fitted stretches the gap to
  // 10 / 3 so that the fourth item lands on the end itself.
  const float fitted[] = {0, 10.0f / 3, 20.0f / 3, 10};
  for (int i = 0; i < 4; ++i) {
    info.spacingMode = PlaceholderEndpointPositioningInfo::SpacingMode::EvenSpacing;
    ExpectNear(info.GetPosition(start->transform(), end->transform(), i), {0, even[i]}, "even");
    info.spacingMode = PlaceholderEndpointPositioningInfo::SpacingMode::Fitted;
    ExpectNear(info.GetPosition(start->transform(), end->transform(), i), {0, fitted[i]}, "fitted");
  }
  // The mode is still Fitted after the loop. Index 7 would come to about 23.3 and is held at the
  // end point, 10.
  ExpectNear(info.GetPosition(start->transform(), end->transform(), 7), {0, 10}, "never past the end");
  // A length of 2 is shorter than the preferred gap of 3, so only the item at the start remains.
  // There is no second item to space from, hence a spacing of 0.
  end->transform().SetPosition(eng::Vec2{0, 2});
  EXPECT_EQ(info.GetSpawnAmount(start->transform(), end->transform()), 1);
  EXPECT_EQ(info.GetSpacing(start->transform(), end->transform()), 0) << "room for one: at the start";

  // The placeholder fills its line and destroys itself; the box spans the line.
  end->transform().SetParent(&parent->transform(), false);
  // Under the segment at {5, 5} this puts the end at world {15, 5}. The rope stays at local zero,
  // world {5, 5}, so the line is again 10 long and holds 4 coins.
  end->transform().SetLocalPosition(eng::Vec2{10, 0});
  eng::GameObject* go = engine.CreateObject("Rope");
  // While the rope is inactive it spawns nothing, so its angle and centre can be checked first.
  go->SetActive(false);
  go->transform().SetParent(&parent->transform(), false);
  auto* line = go->AddComponent<EndPointPlaceholder>();
  line->itemSet = &coins;
  line->_endTransform = end;
  line->_positioning = &info;
  EXPECT_NEAR(line->GetAngle(), 180, 1e-3f) << "up turned a quarter left onto the placeholder, plus 90";
  EXPECT_EQ(line->GetCenterPoint(), (eng::Vec3{10, 5, 0}));
  go->SetActive(true);
  // The coins are children of the segment and not of the rope, so they remain when the rope
  // destroys itself. The last one is at 5 + 10 = 15, as the info is still in Fitted mode.
  const auto spawned = Children(*parent, "Coin");
  ASSERT_EQ(spawned.size(), 4u);
  EXPECT_NEAR(spawned[3]->transform().position2().x, 15, 1e-4f);
  EXPECT_TRUE(go->isDestroying());

  eng::GameObject* boxObject = engine.CreateObject("Box");
  auto* box = boxObject->AddComponent<eng::BoxCollider2D>();
  auto* span = boxObject->AddComponent<DrawPlaceholderBoxCollider>();
  // The rope is marked for destruction, but no frame has run since, so its line can still be read.
  // The box takes the line's length of 10 as width, its own height of 0.5, and the midpoint
  // between 5 and 15 as position.
  span->placeholder = line;
  span->_boxCollider = box;
  span->height = 0.5f;
  span->UpdateCollider();
  EXPECT_EQ(box->size(), (eng::Vec2{10, 0.5f}));
  EXPECT_EQ(boxObject->transform().position2(), (eng::Vec2{10, 5}));
}

TEST_F(PlaceholderTest, PositionedPlaceholderDrawsAmountThresholdAndChance) {
  // 2..4 items, all three amounts seen.
  std::set<int> amounts;
  // Both limits are included in the draw. The fixed seed keeps the 40 amounts the same on each
  // run.
  eng::Random::InitState(3);
  for (int i = 0; i < 40; ++i)
    amounts.insert(Positioned({0, 0}, [](PositionedPlaceholder& p) {
                     p.minSpawnAmount = 2;
                     p.maxSpawnAmount = 4;
                   })->LastAmount());
  EXPECT_EQ(amounts, (std::set<int>{2, 3, 4}));

  // Below its threshold a seeded placeholder consumes its amount draw only.
  SpawnConditionValue difficulty;
  // The sample taken after the refused placeholder must equal the second sample of seed 77. Had
  // the placeholder also drawn for its chance, `next` would be the third one and later seeded
  // results would shift.
  SeededRandom::Seed(77);
  PositionedPlaceholder* held = Positioned({0, 0}, [&](PositionedPlaceholder& p) {
    p.seeded = true;
    p.value = &difficulty;
    p.spawnIfOver = 1;
  });
  const double next = SeededRandom::Sample();
  SeededRandom::Seed(77);
  SeededRandom::Sample();
  EXPECT_EQ(next, SeededRandom::Sample());
  EXPECT_TRUE(Children(held->gameObject(), "Coin").empty());
  EXPECT_FALSE(held->gameObject().isDestroying()) << "a refused placeholder stays";

  // Chance 0 never spawns; 0.25 about one in four, the same ones for the same seed.
  auto spawnedPattern = [&](float chance, int seed) {
    SeededRandom::Seed(seed);
    std::vector<bool> pattern;
    for (int i = 0; i < 200; ++i) {
      PositionedPlaceholder* p = Positioned({0, 0}, [&](PositionedPlaceholder& q) {
        q.seeded = true;
        q.chanceToSpawn = chance;
      });
      pattern.push_back(!Children(p->gameObject(), "Coin").empty());
    }
    return pattern;
  };
  const auto none = spawnedPattern(0, 1);
  EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
  const auto quarter = spawnedPattern(0.25f, 5);
  const auto spawned = std::count(quarter.begin(), quarter.end(), true);
  // A chance of 0.25 over 200 placeholders gives about 50, and the limits leave 20 on either side.
  EXPECT_GT(spawned, 30);
  EXPECT_LT(spawned, 70);
  EXPECT_EQ(quarter, spawnedPattern(0.25f, 5));

  // Into the parent, offset by the positioning; the placeholder removes itself.
  PlaceholderPositioningArray spots;
  spots.position = {{1, 0}, {0, 1}};
  const eng::Vec2 before = parent->transform().position2();
  PositionedPlaceholder* loose = Positioned({2, 0}, [&](PositionedPlaceholder& p) {
    p.minSpawnAmount = p.maxSpawnAmount = 2;
    // The coins now go to the segment, which is why the placeholder may remove itself without
    // taking them along.
    p.spawnInThisTransform = false;
    p._positioning = &spots;
  });
  EXPECT_TRUE(loose->gameObject().isDestroying());
  // Placeholders from the earlier steps kept their coins under themselves, and Children looks one
  // level down, so only these two coins are found. Their offsets add to the placeholder's local
  // {2, 0}: {2, 0} + {1, 0} = {3, 0} and {2, 0} + {0, 1} = {2, 1}.
  const auto coinsHere = Children(*parent, "Coin");
  ASSERT_EQ(coinsHere.size(), 2u);
  EXPECT_EQ(coinsHere[0]->transform().position2(), (before + eng::Vec2{3, 0}));
  EXPECT_EQ(coinsHere[1]->transform().position2(), (before + eng::Vec2{2, 1}));
}

TEST_F(PlaceholderTest, GroupSpawnsOneMemberAndSpawnerKeepsSpawning) {
  std::vector<int> picks(2, 0);
  eng::Random::InitState(8);
  for (int i = 0; i < 40; ++i) {
    eng::GameObject* go = engine.CreateObject("Group");
    // The group stays inactive until both members hang under it, so they are all present when
    // activation makes the choice.
    go->SetActive(false);
    auto* group = go->AddComponent<PlaceholderGroup>();
    std::vector<PositionedPlaceholder*> members;
    for (int m = 0; m < 2; ++m) {
      eng::GameObject* child = engine.CreateObject("Member");
      child->transform().SetParent(&go->transform(), false);
      auto* p = child->AddComponent<PositionedPlaceholder>();
      // With this flag a member leaves the decision to its group; without it both members would
      // spawn their own coin.
      p->_usePlaceholderGroup = true;
      p->itemSet = &coins;
      members.push_back(p);
    }
    (void)group;
    go->SetActive(true);
    int spawnedMembers = 0;
    for (int m = 0; m < 2; ++m)
      if (!Children(members[static_cast<size_t>(m)]->gameObject(), "Coin").empty())
        ++picks[static_cast<size_t>(m)], ++spawnedMembers;
    // Exactly one member spawns per round. Over 40 rounds both must be chosen more than 5 times, a
    // loose limit that only rules out a choice stuck on one side.
    EXPECT_EQ(spawnedMembers, 1);
  }
  EXPECT_GT(picks[0], 5);
  EXPECT_GT(picks[1], 5);

  eng::GameObject* spawnerObject = engine.CreateObject("Spawner");
  // A spot of its own lets the count below tell this spawner's coins from other root objects.
  spawnerObject->transform().SetPosition(eng::Vec2{0, 20});
  auto* spawner = spawnerObject->AddComponent<Spawner>();
  spawner->_items = {coin.get()};
  // Both interval values are 0.5, which makes the timing regular. In 2.2 seconds coins appear at
  // about 0.5, 1, 1.5 and 2, and the count of 4 shows that none appears at the very start.
  spawner->_interval = {0.5f, 0.5f};
  engine.RunSeconds(2.2f);
  int made = 0;
  for (auto* root : engine.activeScene()->rootGameObjects())
    if (root->name == "Coin(Clone)" && root->transform().position2() == eng::Vec2{0, 20}) ++made;
  EXPECT_EQ(made, 4);
  auto* empty = engine.CreateObject("Empty")->AddComponent<Spawner>();
  // A spawner without items returns null and logs a message.
  EXPECT_EQ(empty->Spawn(), nullptr);
  EXPECT_TRUE(log.ContainsPart("has nothing to spawn"));
}

}  // namespace
