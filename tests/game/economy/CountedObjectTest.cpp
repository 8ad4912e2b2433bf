/*
 * Tests the amounts behind currencies and plain counted objects: how they are stored, changed,
 * refused, reported and looked up. A persistent object keeps its amount in secure preferences
 * under "co_" plus its save id, so two objects with the same id share one amount. Currencies
 * refuse to go below zero and can open a pop-up, while plain objects may turn negative. The
 * fixture counts change and refusal events on one currency, and tests reset those counters after
 * their own setup.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/SecurePrefs.h"
#include "game/economy/CatalogItem.h"
#include "game/economy/CountedObjectManager.h"
#include "game/economy/CurrencyCollection.h"
#include "game/publisher/ResourceEvent.h"
#include "game/support/EconomyFixture.h"
#include "game/ui/overlays/OverlayManager.h"

namespace {

struct CountedObjectTest : test::EconomyFixture {
  // This initialiser runs before the two counters below are set to 0. It only registers listeners,
  // which touch the counters later, when events are raised.
  Currency& coins = Coins();
  int changes = 0;
  int cannotAfford = 0;
  Currency& Coins() {
    Currency& c = Asset<Currency>("coins");
    c.saveId = "coins";
    c.OnChange.Add([this](CountedObject*) { ++changes; });
    c.OnCannotAfford.Add([this](CountedObject*) { ++cannotAfford; });
    return c;
  }
};

TEST_F(CountedObjectTest, FirstAddOfCoinsStoresUnderCoCoinsReportsAndRaisesOnce) {
  EXPECT_EQ(coins.Amount(), 0);
  EXPECT_FALSE(eng::SecurePrefs::HasKey("co_coins"));  // a read writes nothing
  EXPECT_TRUE(coins.Add(5));
  EXPECT_EQ(eng::SecurePrefs::GetInt("co_coins"), 5);
  EXPECT_EQ(changes, 1);
  // A reference to the shared event's data, so the checks after the removal see the new values
  // without fetching it again.
  const EventExtra& extra = ResourceEvent::Instance()->m_eventExtra;
  EXPECT_EQ(extra.currency, "coins");
  EXPECT_EQ(extra.total, 5);
  EXPECT_EQ(extra.amount, 5);
  EXPECT_TRUE(coins.Remove(3));
  EXPECT_EQ(extra.total, 2);
  // The reported amount is the size of the change, positive for a removal too, while the total is
  // what remains.
  EXPECT_EQ(extra.amount, 3);
  Restart();
  // The value comes back from the store after the restart: 5 added less 3 removed.
  EXPECT_EQ(coins.Amount(), 2);
}

// Removes and adds on a currency and on a plain counted object, from a given amount.
TEST_F(CountedObjectTest, RemovesAndAddsFollowTheirKind) {
  CountedObject& plain = Asset<CountedObject>("enemy_level");
  plain.saveId = "enemy_level";
  // Each row is a start amount, one call and what it should leave. A currency treats a negative n
  // as 0 but still raises one change; a plain object keeps the sign, so 1 plus -3 ends at -2. Sums
  // past the int limits stop there: the top less 1, plus 5, stays at the top.
  struct Case {
    const char* what;
    bool spendable;
    int start;
    bool add;
    int n;
    bool result;
    int end;
    int changes;
    int refusals;
  } cases[] = {
      {"remove more than held", true, 7, false, 10, false, 7, 0, 1},
      {"remove all", true, 7, false, 7, true, 0, 1, 0},
      {"remove negative removes 0", true, 7, false, -3, true, 7, 1, 0},
      {"add negative adds 0", true, 7, true, -3, true, 7, 1, 0},
      {"add", true, 7, true, 3, true, 10, 1, 0},
      {"plain add negative goes below 0", false, 1, true, -3, true, -2, 1, 0},
      {"plain remove below 0", false, 1, false, 4, true, -3, 1, 0},
      {"add saturates at the top", true, std::numeric_limits<int>::max() - 1, true, 5, true,
       std::numeric_limits<int>::max(), 1, 0},
      {"plain remove saturates at the bottom", false, std::numeric_limits<int>::min() + 1, false, 5, true,
       std::numeric_limits<int>::min(), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CountedObject& target = c.spendable ? static_cast<CountedObject&>(coins) : plain;
    int changed = 0;
    // Set before the listener is added, so the setup doesn't count as a change.
    target.SetAmount(c.start);
    auto token = target.OnChange.Add([&](CountedObject*) { ++changed; });
    cannotAfford = 0;
    EXPECT_EQ(c.add ? target.Add(c.n) : target.Remove(c.n), c.result);
    EXPECT_EQ(target.Amount(), c.end);
    EXPECT_EQ(changed, c.changes);
    // The refusal counter listens to the currency alone, so rows on the plain object expect 0.
    EXPECT_EQ(cannotAfford, c.spendable ? c.refusals : 0);
    // The listener holds a reference to this round's local counter, and the same object is used
    // again by later rows.
    target.OnChange.Remove(token);
  }
}

// The currency asks the overlay manager for its cannot-afford pop-up; repeated refusals while it is
// shown do not stack copies, and a refusal after it closed shows the same cached copy again.
TEST_F(CountedObjectTest, RefusedRemovalOpensTheCurrencysCannotAffordPopUp) {
  // A detached object serves as the template; what the manager shows is a clone of it, as the name
  // checked below tells.
  std::unique_ptr<eng::GameObject> popUp = eng::Engine::CreateDetached("OverlayNoCoins");
  coins.overlayIfCantAfford = popUp->AddComponent<Overlay>();
  coins.SetAmount(7);
  // Setting the amount raised a change of its own, which would hide whether the refusal raised
  // one.
  changes = 0;
  EXPECT_FALSE(coins.Remove(10));
  EXPECT_EQ(coins.Amount(), 7);
  EXPECT_EQ(cannotAfford, 1);
  EXPECT_EQ(changes, 0);
  OverlayManager* manager = OverlayManager::script();
  // Stops the test here on a mismatch, since the next line reads the first element.
  ASSERT_EQ(manager->GetNumberOfVisibleOverlays(), 1);
  Overlay* shown = manager->VisibleOverlays()[0];
  EXPECT_EQ(shown->gameObject().name, "OverlayNoCoins(Clone)");
  EXPECT_TRUE(shown->IsOpen());
  EXPECT_FALSE(coins.Remove(8));
  EXPECT_EQ(manager->GetNumberOfVisibleOverlays(), 1);
  shown->Close();
  EXPECT_FALSE(coins.Remove(8));
  EXPECT_EQ(manager->VisibleOverlays(), std::vector<Overlay*>{shown});
  EXPECT_TRUE(coins.Remove(7));  // an allowed removal opens nothing
  // The pop-up is still open from the earlier refusal; closing it lets the last check expect none.
  shown->Close();
  coins.overlayIfCantAfford = nullptr;
  // Without an overlay assigned, the removal is still refused but nothing opens.
  EXPECT_FALSE(coins.Remove(1));
  EXPECT_EQ(manager->GetNumberOfVisibleOverlays(), 0);
}

TEST_F(CountedObjectTest, CanAffordResetAndReportedDifferenceNeverOverflow) {
  coins.SetAmount(7);
  EXPECT_TRUE(coins.CanAfford(7));
  EXPECT_FALSE(coins.CanAfford(8));
  coins.SetAmount(12);
  changes = 0;
  coins.Reset();
  EXPECT_EQ(coins.Amount(), 0);
  EXPECT_EQ(changes, 1);
  // From the lowest to the highest amount: the reported difference saturates instead of wrapping.
  CountedObject& wide = Asset<CountedObject>("wide");
  // Sharing the id gives this plain object the currency's stored amount, and unlike the currency
  // it can be set to negative values.
  wide.saveId = "coins";
  wide.SetAmount(std::numeric_limits<int>::min());
  wide.SetAmount(std::numeric_limits<int>::max());
  // The true difference is about twice what an int can hold, so the report stops at the highest
  // int.
  EXPECT_EQ(ResourceEvent::Instance()->m_eventExtra.amount, std::numeric_limits<int>::max());
  EXPECT_EQ(coins.Amount(), std::numeric_limits<int>::max());  // same saveId, same stored amount
}

TEST_F(CountedObjectTest, NonPersistentStaysInMemoryAndIsNeverReported) {
  Currency& combo = Asset<Currency>("combo");
  combo.saveId = "coins";  // would be reported if it were stored
  combo._isPersistent = false;
  // For a non-persistent object this field is the amount itself: 4 here, 10 after adding 6, with
  // no key written.
  combo._amount = 4;
  EXPECT_EQ(combo.Amount(), 4);
  combo.Add(6);
  EXPECT_EQ(combo.Amount(), 10);
  EXPECT_FALSE(eng::SecurePrefs::HasKey("co_coins"));
  EXPECT_EQ(ResourceEvent::Instance()->m_eventExtra.amount, 0);  // nothing reported
}

TEST_F(CountedObjectTest, WeightIsBonusOnlyStrictlyPastTheThreshold) {
  coins.SetAmount(4);
  EXPECT_EQ(coins.GetWeight(AboveOrBelow::Above, 3, 2.0f, 0.5f), 2.0f);
  EXPECT_EQ(coins.GetWeight(AboveOrBelow::Below, 3, 2.0f, 0.5f), 0.5f);
  coins.SetAmount(3);
  // At exactly 3 neither direction counts as past the threshold, so both return the lower weight.
  EXPECT_EQ(coins.GetWeight(AboveOrBelow::Above, 3, 2.0f, 0.5f), 0.5f);
  EXPECT_EQ(coins.GetWeight(AboveOrBelow::Below, 3, 2.0f, 0.5f), 0.5f);
  coins.SetAmount(2);
  EXPECT_EQ(coins.GetWeight(AboveOrBelow::Below, 3, 2.0f, 0.5f), 2.0f);
}

TEST_F(CountedObjectTest, CollectionsFindByFullIdAndByTypeAndTheManagerListsOnce) {
  Currency& gems = Asset<Currency>("gems");
  gems.saveId = "gems";
  CurrencyCollection& collection = Asset<CurrencyCollection>("currencies");
  collection.currencies = {&coins, nullptr, &gems};
  EXPECT_EQ(collection.GetCountedObjectById("co_gems"), &gems);
  EXPECT_EQ(collection.GetCountedObjectById("gems"), nullptr);  // the full id, exactly
  // The null entry is skipped both here and in the id search above.
  EXPECT_EQ(collection.GetAsTypeList<Currency>().size(), 2u);
  EXPECT_TRUE(collection.GetAsType<Tarnwick::CountedObjects::CatalogItem>().empty());
  EXPECT_EQ(Tarnwick::CountedObjects::CatalogItem::StaticType().fullName,
            "Tarnwick.CountedObjects.CatalogItem");

  CountedObjectManager* manager = CountedObjectManager::script();
  ASSERT_NE(manager, nullptr);
  // The check also marks the object: the first call answers no and records it, so the second
  // answers yes.
  EXPECT_FALSE(manager->CheckIfInited(&coins));
  EXPECT_TRUE(manager->CheckIfInited(&coins));
}

}  // namespace
