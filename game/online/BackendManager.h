#pragma once
// The device's anonymous account on the backend service (through sdk::Services::Backend()). One
// sign-in by device id, then the account info, then the player profile, each raising its event
// when its answer has arrived. Request errors are logged and dropped: a failed sign-in raises
// onLoginError, a failed account-info or profile request raises nothing and waits for the next
// sign-in. Each trigger that finds the client signed out sends a sign-in (none are merged).
// Without a backend service every sign-in fails at once (logged). Tokens and passwords are never
// logged. Main thread only.
#include <string>

#include "engine/core/Event.h"
#include "game/framework/managers/ManagerInstance.h"
#include "sdk/BackendRecords.h"

namespace sdk {
class BackendClient;
struct BackendError;
}  // namespace sdk

class BackendManager : public ManagerInstance<BackendManager> {
  ENG_TYPE(BackendManager, ManagerInstance<BackendManager>)

  // Raised after a successful sign-in, before the account info is requested.
  eng::Event<> onLoginSuccess;
  eng::Event<> onLoginToSocial;  // never raised
  eng::Event<> onLoginError;
  eng::Event<> onAccountInfoLoaded;
  eng::Event<> PlayerProfileLoaded;
  // Raised right after onLoginSuccess when the sign-in created the account.
  eng::Event<> onUserCreated;
  eng::Event<> onDisplayNameUpdated;

  // Test-account settings; nothing is built in.
  std::string _testUserName;
  std::string _testUserEmail;
  std::string _testUserPassword;
  std::string _backendId = "123";
  bool _newlyCreated = false;
  std::string _titleId;
  // Set by a successful sign-in (and when a social sign-in starts), cleared by a failed one.
  bool _isSigningIn = false;
  sdk::AccountInfo _accountInfo;
  sdk::PlayerProfile _playerProfile;

  void Fields(eng::FieldVisitor& v);

  void InitManager() override;

  // Returns at once while signed in; else sets the title id and signs in with the device id.
  void AnonymousSignIn();
  bool IsClientLoggedIn() const;
  void LoginAndroid();
  void LoginIOS();
  // The device id the sign-ins use.
  std::string GetUniqueId() const;
  void LoadAccountInfo();
  void LoadPlayerProfile();
  // Refused while signed out, and for a name DisplayNameRules refuses (both logged).
  void SetDisplayName(const std::string& displayName);

  void SignInWithSocial(const std::string& accessToken, bool createAccount);
  void LinkSocial(const std::string& accessToken);
  void RegisterTestUser();
  void LoginDebug();

  bool IsNewlyCreated() const { return _newlyCreated; }
  const std::string& GetBackendId() const { return _backendId; }
  const sdk::AccountInfo& GetUserAccountInfo() const { return _accountInfo; }
  const sdk::PlayerProfile& GetPlayerProfile() const { return _playerProfile; }
  bool IsSignedIntoSocial() const { return _accountInfoLoaded && _accountInfo.HasSocial(); }

  // Answer handlers (public so that the service's answers can reach them through a handle).
  void OnLoginSuccess(const sdk::LoginResult& result);
  void OnLoginError(const sdk::BackendError& error);
  void OnGetAccountInfoDone(const sdk::AccountInfo& info);
  void OnGetPlayerProfileDone(const sdk::PlayerProfile& profile);
  void OnUpdateDisplayName(const std::string& displayName);
  void OnRequestError(const sdk::BackendError& error);

 private:
  // The client, or nullptr with the failure logged for `operation`.
  sdk::BackendClient* Client(const char* operation) const;
  bool _accountInfoLoaded = false;
};
