/*
 * Checks how a content set turns its items into rewards: fixed items draw an amount from a range,
 * and collection items split an amount among different currencies. The set keeps its first draw
 * and grants the same entries on later gives. Three currencies form the shared collection, and the
 * random generator is seeded in the setup so that the repeated draws are reproducible.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/economy/ContentSet.h"
#include "game/economy/CurrencyCollection.h"
#include "game/support/EconomyFixture.h"

namespace {

struct ContentSetTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    eng::Random::InitState(7);
    const char* ids[] = {"coins", "gems", "tickets"};
    for (int i = 0; i < 3; ++i) {
      Currency& c = Asset<Currency>(ids[i]);
      c.saveId = ids[i];
      members.push_back(&c);
    }
    collection.currencies = members;
  }
  static CountedObjectContentSetItem Fixed(Currency* c, int min, int max) {
    CountedObjectContentSetItem item;
    item.countedObject = c;
    item.minGiven = min;
    // The upper bound is exclusive: 5 and 6 give exactly 5, while 0 and 1 can give only 0.
    item.maxGiven = max;
    return item;
  }
  CollectionContentSetItem Shared(int amount, int minSplit, int maxSplit) {
    CollectionContentSetItem item;
    item.collection = &collection;
    item.minGiven = amount;
    // One above the amount, because of the exclusive upper bound, so the total is fixed and only
    // the split varies.
    item.maxGiven = amount + 1;
    item.minItemSplit = minSplit;
    item.maxItemSplit = maxSplit;
    return item;
  }
  std::vector<Currency*> members;
  CurrencyCollection& collection = Asset<CurrencyCollection>("currencies");
};

TEST_F(ContentSetTest, FixedItemsGiveTheirRangeAndNothingBelowOne) {
  auto five = Fixed(members[0], 5, 6);
  for (int i = 0; i < 20; ++i) {
    auto items = five.GetContentItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].amount, 5);
    EXPECT_EQ(items[0].reward, members[0]);
  }
  // A drawn amount of 0 yields no entry at all rather than an entry worth nothing.
  EXPECT_TRUE(Fixed(members[0], 0, 1).GetContentItems().empty());
}

TEST_F(ContentSetTest, CollectionItemSharesTheAmountAmongDifferentMembers) {
  // A split range of 2 to 3 means two entries. Each gets at least 1, so neither can exceed 9 of
  // the 10.
  auto item = Shared(10, 2, 3);
  for (int draw = 0; draw < 50; ++draw) {
    auto entries = item.GetContentItems();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].reward, entries[1].reward);
    EXPECT_GE(entries[0].amount, 1);
    EXPECT_LE(entries[0].amount, 9);
    EXPECT_EQ(entries[0].amount + entries[1].amount, 10);
  }
  auto many = Shared(100, 9, 10);  // more splits than members
  for (int draw = 0; draw < 50; ++draw) {
    auto entries = many.GetContentItems();
    std::set<Currency*> distinct;
    for (auto& e : entries) distinct.insert(e.reward);
    // Nine splits are asked for, but a member may appear once per draw, which caps the entries at
    // the three members.
    EXPECT_LE(entries.size(), 3u);
    EXPECT_EQ(distinct.size(), entries.size());
  }
  std::set<Currency*> picked;
  // Equal split bounds still give one entry, so the whole amount goes to a single random member.
  auto one = Shared(4, 1, 1);
  for (int draw = 0; draw < 200; ++draw) picked.insert(one.GetContentItems().at(0).reward);
  EXPECT_EQ(picked.size(), 3u);  // the last member included
}

TEST_F(ContentSetTest, DrawIsMadeOnceAndEveryGiveGrantsItAgain) {
  ContentSet& set = Asset<ContentSet>("chest");
  set._collectionContent = {Shared(10, 1, 1)};
  set._countedObjectContent = {Fixed(members[0], 5, 6), Fixed(members[1], 0, 1)};
  EXPECT_FALSE(set.GetRewardedContent().has_value());
  // The first currency is in the collection and in a fixed item, yet it is listed once.
  EXPECT_EQ(set.GetPossibleRewards().size(), 3u);
  auto first = set.GiveReward();
  // One entry comes from the collection and one from the first fixed item; the second fixed item
  // draws 0 and adds none.
  ASSERT_EQ(first.size(), 2u);
  int total = 0;
  for (Currency* c : members) total += c->Amount();
  // 10 from the collection plus 5 fixed, whichever member the collection picked; a second
  // identical give makes it 30.
  EXPECT_EQ(total, 15);
  auto second = set.GiveReward();
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(second[i].reward, first[i].reward);
    EXPECT_EQ(second[i].amount, first[i].amount);
  }
  total = 0;
  for (Currency* c : members) total += c->Amount();
  EXPECT_EQ(total, 30);
}

TEST_F(ContentSetTest, OrderOfTheDrawVariesBetweenFreshSets) {
  std::set<Currency*> firstRewards;
  for (int i = 0; i < 30; ++i) {
    // A set keeps its draw, so each round needs a new one to get a new order.
    ContentSet& set = Asset<ContentSet>("set" + std::to_string(i));
    set._countedObjectContent = {Fixed(members[0], 1, 2), Fixed(members[1], 1, 2), Fixed(members[2], 1, 2)};
    firstRewards.insert(set.GiveReward().at(0).reward);
  }
  EXPECT_GT(firstRewards.size(), 1u);
}

}  // namespace
