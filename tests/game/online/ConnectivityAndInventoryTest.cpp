/*
 * Checks two shared managers that react to changes outside them. The connection manager polls the
 * network state about once a second of real time and raises events when the state differs from its
 * last reading. The inventory manager waits for the sign-in, or starts at once if there already is
 * one, and fetches the items a single time. Both are created by their first script() call, so the
 * order of that call and the change under test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/online/InternetConnectionManager.h"
#include "game/online/InventoryManager.h"
#include "game/online/OnlineTestSupport.h"
#include "support/ScriptedBackend.h"

namespace {

using eng::NetworkReachability;
using onlinetest::OnlineTest;

class ConnectivityTest : public OnlineTest {
 protected:
  // The time scale is global, so a test that stops game time would otherwise leave it stopped for
  // the tests after it.
  ~ConnectivityTest() override { eng::Time::SetTimeScale(1); }
  void Record(InternetConnectionManager& m) {
    m.ConnectionChange.Add([this] { events.push_back("change"); });
    m.Connected.Add([this] { events.push_back("connected"); });
    m.Disconnected.Add([this] { events.push_back("disconnected"); });
  }
  std::vector<std::string> events;
};

TEST_F(ConnectivityTest, AnOnlineStartConnectsAtOnceAndChangesArriveWithinASecond) {
  InternetConnectionManager& m = *InternetConnectionManager::script();
  EXPECT_TRUE(m.IsConnected());  // the first reading ran at initialisation
  EXPECT_EQ(m.GetCurrentStatus(), NetworkReachability::ReachableViaLocalAreaNetwork);
  // Recording starts after the first reading, so the events of the start itself are not in the
  // list.
  Record(m);
  eng::Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);  // Wi-Fi to mobile data
  // Slightly more than the one-second poll, so exactly one reading sees the change.
  engine.RunSeconds(1.05f);
  // Going from one kind of network to another raises Connected again, although the connection
  // manager was connected before.
  EXPECT_EQ(events, (std::vector<std::string>{"change", "connected"}));
  eng::Reachability::Set(NetworkReachability::NotReachable);
  engine.RunSeconds(1.05f);
  EXPECT_EQ(events, (std::vector<std::string>{"change", "connected", "change", "disconnected"}));
  EXPECT_FALSE(m.IsConnected());
}

TEST_F(ConnectivityTest, AnOfflineStartRaisesNothingUntilTheNetworkComesAndGameTimeDoesNotMatter) {
  // Must be set before script(), which takes the first reading as it creates the manager.
  eng::Reachability::Set(NetworkReachability::NotReachable);
  eng::Time::SetTimeScale(0);
  InternetConnectionManager& m = *InternetConnectionManager::script();
  Record(m);
  // With the time scale at 0 a poll on game time would never come round, and the events expected
  // further down would be missing.
  engine.RunFrames(180);  // three real seconds; game time stands still
  EXPECT_TRUE(events.empty());
  eng::Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
  engine.RunFrames(61);  // the next poll, at most one real second away
  EXPECT_EQ(events, (std::vector<std::string>{"change", "connected"}));
}

class InventoryTest : public OnlineTest {};

TEST_F(InventoryTest, TheInventoryArrivesAfterTheSignInOnce) {
  BackendManager& backendManager = *BackendManager::script();
  // Created before the sign-in, so it has to wait for the login instead of fetching at once.
  InventoryManager& m = *InventoryManager::script();
  int loaded = 0;
  m.InventoryLoaded.Add([&] { ++loaded; });
  EXPECT_FALSE(m.IsLoaded());
  backendManager.AnonymousSignIn();
  // One frame lets the login create the account, which has to exist before an item can be granted
  // to it. The grant still comes early enough to be part of the inventory answer.
  engine.RunFrames(1);
  backend().GrantItem(backend().PlayerOfDevice(deviceId.uniqueId()), "ranked_prize", "v2", "Prize",
                      {{"Rank", "3"}, {"Version", "7"}});
  engine.RunFrames(3);
  EXPECT_EQ(loaded, 1);
  ASSERT_EQ(m.GetItems().size(), 1u);
  EXPECT_EQ(m.GetItems()[0].itemId, "ranked_prize");
  EXPECT_EQ(m.GetItems()[0].catalogVersion, "v2");
  EXPECT_EQ(m.GetItems()[0].customData,
            (std::map<std::string, std::string>{{"Rank", "3"}, {"Version", "7"}}));

  // LoginAndroid() is called directly because AnonymousSignIn() sends nothing for a signed-in
  // player. It brings a second successful login, which must not start a second fetch.
  backendManager.LoginAndroid();  // a later sign-in does not fetch again
  engine.RunFrames(4);
  EXPECT_EQ(backend().CallCount("GetUserInventory"), 1);
}

TEST_F(InventoryTest, AFailedSignInEndsTheWaitAndAFailedFetchLeavesItUnloaded) {
  backend().SetFailingCall("LoginWithAndroidDeviceID", true);
  BackendManager& backendManager = *BackendManager::script();
  InventoryManager& m = *InventoryManager::script();
  backendManager.AnonymousSignIn();
  engine.RunFrames(2);
  // The next sign-in succeeds, but the inventory manager stopped listening at the failure, so the
  // count stays at 0 and nothing is loaded.
  backend().SetFailingCall("LoginWithAndroidDeviceID", false);
  backendManager.AnonymousSignIn();
  engine.RunFrames(4);
  EXPECT_TRUE(backendManager.IsClientLoggedIn());
  EXPECT_EQ(backend().CallCount("GetUserInventory"), 0);
  EXPECT_FALSE(m.IsLoaded());

  // A manager made while signed in fetches at once; here the fetch fails.
  eng::DestroyImmediate(&m.gameObject());
  backend().SetFailingCall("GetUserInventory", true);
  InventoryManager& again = *InventoryManager::script();
  engine.RunFrames(2);
  // This is the first fetch of the whole test, sent without a new sign-in. Its failure is logged
  // and IsLoaded() stays false.
  EXPECT_EQ(backend().CallCount("GetUserInventory"), 1);
  EXPECT_FALSE(again.IsLoaded());
  EXPECT_TRUE(log.Contains("[InventoryManager] ServerError();"));
}

TEST_F(InventoryTest, ARepeatedInventoryAnswerRaisesOnce) {
  test::ScriptedBackend scripted;
  sdk::BackendClient client{scripted};
  sdk::Services::SetBackend(&client);
  InventoryManager& m = *InventoryManager::script();
  int loaded = 0;
  m.InventoryLoaded.Add([&] { ++loaded; });
  BackendManager::script()->AnonymousSignIn();
  scripted.Answer("LoginWithAndroidDeviceID", {{"PlayerId", "ME"}, {"SessionTicket", "t"}});
  const nlohmann::json items = {{"Inventory", {{{"ItemId", "a"}, {"ItemInstanceId", "1"}}}}};
  scripted.Answer("GetUserInventory", items);
  // Repeats the answer to a request already answered. Handling it would raise InventoryLoaded a
  // second time.
  scripted.Answer("GetUserInventory", items);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(m.GetItems().size(), 1u);
  sdk::Services::SetBackend(&services->backendClient);
}

}  // namespace
