/*
 * Follows a player's account from the device sign-in through account info and profile to the
 * display name, and checks the events, requests and log lines on the way. BackendManager::script()
 * creates the shared manager on its first call, so handlers are attached to it before the sign-in
 * starts. With the local service the answers need engine frames to arrive. The tests that swap the
 * client in sdk::Services put the fixture's own back before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/online/AnonymousBackendSignIn.h"
#include "game/online/BackendManager.h"
#include "game/online/DisplayNameRules.h"
#include "game/online/OnlineTestSupport.h"
#include "game/online/SetupUsername.h"
#include "game/ui/buttons/ButtonOpenOverlay.h"
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/OverlayManager.h"
#include "support/ScriptedBackend.h"

namespace {

using onlinetest::OnlineTest;

class BackendManagerTest : public OnlineTest {
 protected:
  // Records the manager's events in the order raised.
  void Record(BackendManager& m) {
    m.onLoginSuccess.Add([this] { events.push_back("onLoginSuccess"); });
    m.onUserCreated.Add([this] { events.push_back("onUserCreated"); });
    m.onLoginError.Add([this] { events.push_back("onLoginError"); });
    m.onAccountInfoLoaded.Add([this] { events.push_back("onAccountInfoLoaded"); });
    m.PlayerProfileLoaded.Add([this] { events.push_back("PlayerProfileLoaded"); });
    m.onDisplayNameUpdated.Add([this] { events.push_back("onDisplayNameUpdated"); });
  }
  // Returns a Ref and not a plain pointer because the namer removes itself when its work is done;
  // the Ref then tests as false, where a plain pointer would dangle.
  eng::Ref<SetupUsername> AddSetupUsername() {
    return eng::Ref<SetupUsername>(engine.CreateObject("SetupUsername")->AddComponent<SetupUsername>());
  }
  std::vector<std::string> events;
};

TEST_F(BackendManagerTest, AFirstStartCreatesTheAccountAndGivesItATwoWordName) {
  Record(*BackendManager::script());
  auto namer = AddSetupUsername();
  // The lists are copied now because the namer and its own lists are gone by the time the name is
  // checked.
  const std::vector<std::string> first = namer->_first;
  const std::vector<std::string> last = namer->_last;
  engine.CreateObject("SignIn")->AddComponent<AnonymousBackendSignIn>();
  engine.RunFrames(6);

  // The creation event follows directly on the login, before any account data is there. The name
  // update comes last, since the namer waits for the loaded profile before it picks a name.
  EXPECT_EQ(events, (std::vector<std::string>{"onLoginSuccess", "onUserCreated", "onAccountInfoLoaded",
                                              "PlayerProfileLoaded", "onDisplayNameUpdated"}));
  BackendManager& m = *BackendManager::script();
  EXPECT_TRUE(m.IsNewlyCreated());
  EXPECT_EQ(m.GetBackendId(), backend().PlayerOfDevice(deviceId.uniqueId()));
  const std::string name = backend().DisplayNameOf(m.GetBackendId());
  // The name is split at its first space, so the part before it must be a whole entry of the first
  // list and all the rest a whole entry of the last.
  const auto space = name.find(' ');
  ASSERT_NE(space, std::string::npos) << name;
  EXPECT_NE(std::find(first.begin(), first.end(), name.substr(0, space)), first.end()) << name;
  EXPECT_NE(std::find(last.begin(), last.end(), name.substr(space + 1)), last.end()) << name;
  EXPECT_FALSE(namer);  // its work done, it removed itself
  EXPECT_TRUE(log.Contains("[BackendManager] LoginAndroid();"));
  EXPECT_TRUE(log.ContainsPart("[BackendManager.cpp_OnLoginSuccess]:SignInSuccess();"));
}

TEST_F(BackendManagerTest, ASecondStartKeepsTheAccountAndANamedProfileNeedsNoRequest) {
  AddSetupUsername();
  SignIn();
  engine.RunFrames(3);
  const std::string id = BackendManager::script()->GetBackendId();
  const std::string name = backend().DisplayNameOf(id);
  ASSERT_FALSE(name.empty());

  // A later run on the same device: a fresh manager and a new session against the same file.
  eng::DestroyImmediate(&BackendManager::script()->gameObject());
  // Ends the old session before the new one opens the same directory. Without this line the new
  // session would be built while the old one still existed, because the assignment below destroys
  // the old one last.
  services.reset();
  services = std::make_unique<sdk::LocalServices>(dir.Path() / "sdk");
  auto namer = AddSetupUsername();
  Record(*BackendManager::script());
  SignIn();
  engine.RunFrames(2);
  EXPECT_EQ(BackendManager::script()->GetBackendId(), id);
  EXPECT_FALSE(BackendManager::script()->IsNewlyCreated());
  EXPECT_EQ(std::count(events.begin(), events.end(), "onUserCreated"), 0);
  EXPECT_EQ(BackendManager::script()->GetPlayerProfile().displayName, name);
  // The counter belongs to the new session, so the naming request of the first run is not in it.
  // The namer must see the existing name, send nothing and still remove itself.
  EXPECT_EQ(backend().CallCount("UpdateUserTitleDisplayName"), 0);
  EXPECT_FALSE(namer);
}

TEST_F(BackendManagerTest, SignInIsSentOnlyWhileSignedOutAndAFailureAllowsTheNextTrigger) {
  BackendManager& m = *BackendManager::script();
  Record(m);
  // Makes the service refuse requests, so the sign-in is sent and comes back as an error.
  backend().SetFailing(true);
  m.AnonymousSignIn();
  engine.RunFrames(2);
  EXPECT_EQ(events, std::vector<std::string>{"onLoginError"});
  // The flag must be cleared on failure too, or the next AnonymousSignIn() would take a sign-in to
  // be still under way and send nothing.
  EXPECT_FALSE(m._isSigningIn);
  EXPECT_TRUE(log.ContainsPart("error.ErrorMessage : The backend service is unavailable"));

  backend().SetFailing(false);
  m.AnonymousSignIn();  // the highscore button pressed after the failure
  engine.RunFrames(4);
  // The failed attempt counts as a call, so the retry makes two. The call after the successful
  // login adds none.
  EXPECT_EQ(backend().CallCount("LoginWithAndroidDeviceID"), 2);
  EXPECT_TRUE(m.IsClientLoggedIn());
  m.AnonymousSignIn();
  engine.RunFrames(2);
  EXPECT_EQ(backend().CallCount("LoginWithAndroidDeviceID"), 2);
}

TEST_F(BackendManagerTest, DisplayNamesAreCheckedBeforeTheyAreSent) {
  BackendManager& m = *BackendManager::script();
  // The name itself is allowed, so it is the missing sign-in alone that stops it here.
  m.SetDisplayName("Mighty Panda");
  EXPECT_TRUE(log.Contains("[BackendManager] User not signed in, cannot update displayname"));
  SignIn();
  // The short and long ends are 3 letters allowed, 2 refused and 26 refused. The non-ASCII name is
  // long enough in characters and in bytes, so it is refused for its letters and not for its
  // length.
  const std::pair<const char*, bool> cases[] = {
      {"Mighty Panda", true},
      {"Kung-fu Lama", true},
      {"a_b", true},
      {"ab", false},
      {" Lead", false},
      {"Two  spaces", false},
      {"Drop';--", false},
      {"\xe5\x90\x8d\xe5\xad\x97\xe5\xad\x97", false},
      {"abcdefghijklmnopqrstuvwxyz", false},
  };
  // Every name the namer can make is one the rules let through.
  SetupUsername namer;
  // The sizes are fixed first, as an empty list would let the loops below pass without checking
  // anything. 30 first and 37 last words make 1110 names. This namer is a plain local object that
  // only lends its lists.
  EXPECT_EQ(namer._first.size(), 30u);
  EXPECT_EQ(namer._last.size(), 37u);
  for (const auto& first : namer._first)
    for (const auto& last : namer._last)
      EXPECT_EQ(DisplayNameRules::Problem(first + " " + last), "") << first;
  for (const auto& [name, allowed] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(DisplayNameRules::Problem(name).empty(), allowed);
    // Earlier names have raised the counter already, so the difference is compared. No frame is
    // needed, because a request counts as soon as it is sent.
    const int before = backend().CallCount("UpdateUserTitleDisplayName");
    m.SetDisplayName(name);
    EXPECT_EQ(backend().CallCount("UpdateUserTitleDisplayName") - before, allowed ? 1 : 0);
  }
}

TEST_F(BackendManagerTest, ARefusedNameKeepsTheNamerForANewNameAtTheNextProfile) {
  SignIn();
  BackendManager& m = *BackendManager::script();
  // Every name of the lists is one word pair: make the only pair taken by another player.
  auto namer = AddSetupUsername();
  namer->_first = {"Slow"};
  namer->_last = {"Snail"};
  backend().AddPlayer("Slow Snail");
  engine.RunFrames(1);  // the namer starts and listens
  // Loading the profile again raises PlayerProfileLoaded, which is what makes the namer try a
  // name.
  m.LoadPlayerProfile();
  engine.RunFrames(3);
  // The namer only leaves once a name is accepted. It does not retry by itself after the refusal;
  // the next loaded profile brings the next try.
  EXPECT_TRUE(namer);
  EXPECT_TRUE(log.ContainsPart("error.ErrorMessage : UpdateUserTitleDisplayName: the name is taken"));

  // The only pair is now Slow Snake, which is free, so the second profile load ends the namer's
  // work.
  namer->_last = {"Snake"};
  m.LoadPlayerProfile();
  engine.RunFrames(3);
  EXPECT_EQ(backend().DisplayNameOf(m.GetBackendId()), "Slow Snake");
  EXPECT_FALSE(namer);
}

TEST_F(BackendManagerTest, LateRepeatedAndMalformedAnswersAreHarmless) {
  test::ScriptedBackend scripted;
  sdk::BackendClient client{scripted};
  sdk::Services::SetBackend(&client);
  BackendManager* m = BackendManager::script();
  Record(*m);
  m->AnonymousSignIn();
  scripted.Answer("LoginWithAndroidDeviceID",
                  {{"PlayerId", "P1"}, {"NewlyCreated", false}, {"SessionTicket", "t"}});
  // A second answer to a login already answered. Were it handled, the id would change to P2 and
  // both onLoginSuccess and onUserCreated would be raised again or anew.
  scripted.Answer("LoginWithAndroidDeviceID",
                  {{"PlayerId", "P2"}, {"NewlyCreated", true}, {"SessionTicket", "u"}});
  EXPECT_EQ(events, std::vector<std::string>{"onLoginSuccess"});
  EXPECT_EQ(m->GetBackendId(), "P1");

  // The id is a number where a text is expected, so the answer goes the way of an error and
  // onAccountInfoLoaded is not raised.
  scripted.Answer("GetAccountInfo", {{"AccountInfo", {{"PlayerId", 5}}}});
  EXPECT_EQ(events.size(), 1u);  // a malformed answer is an error: nothing raised
  EXPECT_TRUE(log.ContainsPart("AccountInfo.PlayerId: expected a text, got 5"));

  // Opens a new request and destroys the manager before the answer. The answer must then be
  // dropped without touching the destroyed object.
  m->LoadAccountInfo();
  eng::DestroyImmediate(&m->gameObject());
  scripted.Answer("GetAccountInfo", {{"AccountInfo", {{"PlayerId", "P1"}}}});  // the manager is gone
  EXPECT_EQ(events.size(), 1u);
  // The scripted client is a local of this test, so the shared pointer has to leave it before the
  // test returns.
  sdk::Services::SetBackend(&services->backendClient);
}

TEST_F(BackendManagerTest, WithoutABackendServiceASignInFailsAndSaysSo) {
  sdk::Services::SetBackend(nullptr);
  BackendManager& m = *BackendManager::script();
  Record(m);
  m.AnonymousSignIn();
  // The error is raised inside AnonymousSignIn() itself: no frame runs between the call and this
  // check.
  EXPECT_EQ(events, std::vector<std::string>{"onLoginError"});
  EXPECT_TRUE(log.ContainsPart("no backend service on this platform"));
  sdk::Services::SetBackend(&services->backendClient);
}

// The ranking screen's open button signs in first (the list needs the account); other screens'
// buttons do not, and a button never creates the backend manager by itself.
TEST_F(BackendManagerTest, TheRankingButtonSignsInBeforeItOpensTheRanking) {
  // The first two cases differ only in the name of the overlay, so it is that name which decides
  // whether the button signs in. The third has the ranking's name but no manager, and must still
  // open its screen.
  const struct {
    const char* overlay;
    bool withManager;
    int signIns;
  } cases[] = {{"OverlayHighscore", true, 1}, {"OverlaySettings", true, 0}, {"OverlayHighscore", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.overlay) + (c.withManager ? "" : " without the manager"));
    // Each case starts without a manager. HasInstance() is asked first because script() would
    // create one just to have it destroyed.
    if (BackendManager::HasInstance()) eng::DestroyImmediate(&BackendManager::script()->gameObject());
    if (c.withManager) BackendManager::script();
    std::unique_ptr<eng::GameObject> templ = engine.CreateDetached(c.overlay);
    auto* button = engine.CreateObject("Open")->AddComponent<ButtonOpenOverlay>();
    button->_target.Reset(templ->AddComponent<Overlay>());
    // The service is shared by the cases and keeps its counter, so each case measures its own
    // difference.
    const int before = backend().CallCount("LoginWithAndroidDeviceID");
    button->Click();
    EXPECT_EQ(backend().CallCount("LoginWithAndroidDeviceID") - before, c.signIns);
    EXPECT_EQ(BackendManager::HasInstance(), c.withManager);
    ASSERT_EQ(OverlayManager::script()->GetNumberOfVisibleOverlays(), 1) << "and the screen opens";
    engine.RunFrames(4);
    // The second click needs the screen closed first and a frame for the closing to take effect.
    if (c.signIns) {
      EXPECT_TRUE(BackendManager::script()->IsClientLoggedIn());
      OverlayManager::script()->VisibleOverlays()[0]->Close();
      engine.Frame();
      button->Click();  // signed in: nothing is sent again
      EXPECT_EQ(backend().CallCount("LoginWithAndroidDeviceID") - before, 1);
    }
    // Leaves no overlay open, as the next case expects to see exactly one.
    OverlayManager::script()->VisibleOverlays()[0]->Close();
    engine.Frame();
  }
}

}  // namespace
