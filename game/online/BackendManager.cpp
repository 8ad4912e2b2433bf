/*
 * Signs the player in to the backend and keeps the answers: the id, the account info and the
 * profile. The login methods all end in OnLoginSuccess or OnLoginError, and success starts a chain
 * that loads the account info and then the profile, where a failure is only logged. State is
 * stored before the matching event is raised, so listeners can read it from the manager. Requests
 * look the client up afresh; when there is none, a login ends in OnLoginError and other requests
 * are dropped.
 */
#include "game/online/BackendManager.h"

#include "engine/platform/Platform.h"
#include "game/online/BindAnswer.h"
#include "game/online/DisplayNameRules.h"
#include "game/publisher/LogTool.h"
#include "sdk/BackendClient.h"
#include "sdk/Services.h"

void BackendManager::Fields(eng::FieldVisitor& v) {
  v("_testUserName", _testUserName);
  v("_testUserEmail", _testUserEmail);
  v("_testUserPassword", _testUserPassword);
  v("_titleId", _titleId);
}

void BackendManager::InitManager() {
  ManagerInstance<BackendManager>::InitManager();
}

// The operation name serves only the warning. Callers must handle null themselves, as a login has
// to report it and other requests just stop.
sdk::BackendClient* BackendManager::Client(const char* operation) const {
  sdk::BackendClient* client = sdk::Services::Backend();
  if (!client)
    eng::Debug::LogWarning(std::string("[BackendManager] ") + operation +
                           ": no backend service on this platform");
  return client;
}

bool BackendManager::IsClientLoggedIn() const {
  // Looks the service up directly instead of through Client, so frequent checks on a platform
  // without one do not fill the log with warnings.
  const sdk::BackendClient* client = sdk::Services::Backend();
  return client && client->IsClientLoggedIn();
}

std::string BackendManager::GetUniqueId() const {
  return eng::Platform::deviceUniqueIdentifier();
}

void BackendManager::AnonymousSignIn() {
  // _isSigningIn stays true after a successful login, so both tests together mean the player is
  // already in. If the client has lost its login, the flag alone does not block a new attempt.
  if (_isSigningIn && IsClientLoggedIn()) return;
  // The title id has to be on the client before the login request goes out. Without a client
  // LoginAndroid still runs, because it is the one that reports the error.
  if (sdk::BackendClient* client = Client("AnonymousSignIn")) client->SetTitleId(_titleId);
  LoginAndroid();
}

void BackendManager::LoginAndroid() {
  Log("LoginAndroid();");
  sdk::BackendClient* client = Client("LoginAndroid");
  // Takes the same path as a refused login, so boards waiting for an answer stop waiting.
  // onLoginError is then raised before this call returns, so listeners must subscribe first.
  if (!client) return OnLoginError({0, "NoService", "no backend service on this platform"});
  client->SetCompression(true);
  client->LoginWithAndroidDeviceID(GetUniqueId(), true, BindAnswer(this, &BackendManager::OnLoginSuccess),
                                   BindAnswer(this, &BackendManager::OnLoginError));
}

void BackendManager::LoginIOS() {
  LogTool::Log("LoginIOS();", __FILE__, "LoginIOS");
  sdk::BackendClient* client = Client("LoginIOS");
  if (!client) return OnLoginError({0, "NoService", "no backend service on this platform"});
  client->SetCompression(true);
  client->LoginWithIOSDeviceID(GetUniqueId(), true, BindAnswer(this, &BackendManager::OnLoginSuccess),
                               BindAnswer(this, &BackendManager::OnLoginError));
}

void BackendManager::OnLoginSuccess(const sdk::LoginResult& result) {
  LogTool::Log("SignInSuccess();", __FILE__, "OnLoginSuccess");
  // Stored before the events because listeners depend on it: a leaderboard finds the user's row by
  // this id.
  _backendId = result.playerId;
  _newlyCreated = result.newlyCreated;
  Log(std::string("newlyCreated: ") + (_newlyCreated ? "True" : "False") + " backendId: " + _backendId +
      " isClientLoggedIn: " + (IsClientLoggedIn() ? "True" : "False"));
  // Set on success too, so true does not mean that a login is still under way.
  _isSigningIn = true;
  onLoginSuccess();
  if (_newlyCreated) onUserCreated();
  // Comes after onLoginSuccess because leaderboards subscribe to onAccountInfoLoaded while
  // handling that event.
  LoadAccountInfo();
}

void BackendManager::OnLoginError(const sdk::BackendError& error) {
  Log("OnLoginError();");
  LogTool::Log("error.ErrorMessage : " + error.errorMessage, __FILE__, "OnLoginError");
  // Cleared before the event, so a listener that tries again at once starts from a reset flag.
  _isSigningIn = false;
  onLoginError();
}

void BackendManager::LoadAccountInfo() {
  sdk::BackendClient* client = Client("LoadAccountInfo");
  if (!client) return;
  client->GetAccountInfo(BindAnswer(this, &BackendManager::OnGetAccountInfoDone),
                         BindAnswer(this, &BackendManager::OnRequestError));
}

void BackendManager::OnGetAccountInfoDone(const sdk::AccountInfo& info) {
  Log("OnGetAccountInfoDone();");
  // Stored before the event, whose handlers read it through GetUserAccountInfo, and before
  // LoadPlayerProfile, which takes the player id from it.
  _accountInfo = info;
  _accountInfoLoaded = true;
  onAccountInfoLoaded();
  LoadPlayerProfile();
}

void BackendManager::LoadPlayerProfile() {
  sdk::BackendClient* client = Client("LoadPlayerProfile");
  if (!client) return;
  client->GetPlayerProfile(_accountInfo.playerId, BindAnswer(this, &BackendManager::OnGetPlayerProfileDone),
                           BindAnswer(this, &BackendManager::OnRequestError));
}

void BackendManager::OnGetPlayerProfileDone(const sdk::PlayerProfile& profile) {
  Log("OnGetPlayerProfileDone();");
  _playerProfile = profile;
  PlayerProfileLoaded();
}

// A refusal raises no event; callers learn of success only through onDisplayNameUpdated. The
// stored name does not change until the service has answered.
void BackendManager::SetDisplayName(const std::string& displayName) {
  Log("SetDisplayName();");
  if (!IsClientLoggedIn()) {
    Log("User not signed in, cannot update displayname");
    return;
  }
  // An empty text from Problem means the name is accepted, so only a refused one enters the
  // branch.
  if (std::string problem = DisplayNameRules::Problem(displayName); !problem.empty()) {
    Log("SetDisplayName refused: " + problem);
    eng::Debug::LogWarning("[BackendManager] SetDisplayName refused: " + problem);
    return;
  }
  sdk::BackendClient* client = Client("SetDisplayName");
  if (!client) return;
  client->UpdateUserTitleDisplayName(displayName, BindAnswer(this, &BackendManager::OnUpdateDisplayName),
                                     BindAnswer(this, &BackendManager::OnRequestError));
}

void BackendManager::OnUpdateDisplayName(const std::string& displayName) {
  Log("OnUpdateDisplayName();");
  // Keeps the name from the service's answer rather than the one that was requested.
  _playerProfile.displayName = displayName;
  onDisplayNameUpdated();
}

void BackendManager::OnRequestError(const sdk::BackendError& error) {
  Log("OnRequestError();");
  Log("error.ErrorMessage : " + error.errorMessage);
}

void BackendManager::SignInWithSocial(const std::string& accessToken, bool createAccount) {
  // A player who is already in gets no event from this call, so a caller must not wait for
  // onLoginSuccess.
  if (_isSigningIn && IsClientLoggedIn()) return;
  _isSigningIn = true;
  sdk::BackendClient* client = Client("SignInWithSocial");
  if (!client) return OnLoginError({0, "NoService", "no backend service on this platform"});
  client->SetTitleId(_titleId);
  Log("SignInWithSocial();");
  client->LoginWithSocialToken(accessToken, createAccount, BindAnswer(this, &BackendManager::OnLoginSuccess),
                               BindAnswer(this, &BackendManager::OnLoginError));
}

void BackendManager::LinkSocial(const std::string& accessToken) {
  sdk::BackendClient* client = Client("LinkSocial");
  if (!client) return;
  // The callback tests this reference when the answer arrives, so it does not touch a manager that
  // is gone by then. Success is only logged: the stored account info stays as it was until it is
  // loaded again.
  eng::Ref<BackendManager> self(this);
  client->LinkSocialAccount(
      accessToken,
      [self] {
        if (self) self->Log("OnLinkSocialAccountDone();");
      },
      BindAnswer(this, &BackendManager::OnRequestError));
}

// Registration leads to LoginDebug whether it succeeds or fails, so a test user that already
// exists is still signed in when the service refuses to register it twice.
void BackendManager::RegisterTestUser() {
  sdk::BackendClient* client = Client("RegisterTestUser");
  if (!client) return;
  client->SetCompression(false);
  client->SetTitleId(_titleId);
  eng::Ref<BackendManager> self(this);
  client->RegisterUser(
      _testUserName, _testUserEmail, _testUserPassword,
      [self] {
        if (!self) return;
        self->Log("OnRegisterDone();");
        self->LoginDebug();
      },
      [self](const sdk::BackendError& error) {
        if (!self) return;
        self->Log("OnRegisterError();");
        self->Log("error.ErrorMessage : " + error.errorMessage);
        self->LoginDebug();
      });
}

void BackendManager::LoginDebug() {
  sdk::BackendClient* client = Client("LoginDebug");
  if (!client) return OnLoginError({0, "NoService", "no backend service on this platform"});
  // Turns off what the device logins turn on. SignInWithSocial leaves this setting alone, so it
  // runs with whatever was set last.
  client->SetCompression(false);
  // Set here as well, because this login can be called without RegisterTestUser before it.
  client->SetTitleId(_titleId);
  client->LoginWithEmail(_testUserEmail, _testUserPassword, BindAnswer(this, &BackendManager::OnLoginSuccess),
                         BindAnswer(this, &BackendManager::OnLoginError));
}
