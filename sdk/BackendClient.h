#pragma once
// The game's client of the backend service: typed calls over BackendService, the signed-in session
// and the title settings. Every call answers later, on the main thread, through exactly one of its
// two callbacks, at most once: an answer the service repeats is dropped with a warning, and an
// answer whose result does not read as the expected record (see BackendRecords) becomes an error
// "MalformedAnswer" naming the field, with a warning. A call made while signed out is still sent;
// the service answers calls that need a session with "NotAuthenticated".
// Secrets (session ticket, access tokens, passwords) are never written to a log.
//
// Wire names: LoginWithAndroidDeviceID / LoginWithIOSDeviceID {TitleId, DeviceId, CreateAccount},
// LoginWithSocialToken {TitleId, AccessToken, CreateAccount}, RegisterUser {TitleId, Username,
// Email, Password}, LoginWithEmail {TitleId, Email, Password} -> {PlayerId, NewlyCreated,
// SessionTicket}; and with the SessionTicket: LinkSocialAccount {AccessToken}, GetAccountInfo {} ->
// {AccountInfo: {PlayerId, Social: {Id}}}, GetPlayerProfile {PlayerId} -> {PlayerProfile:
// {PlayerId, DisplayName}}, UpdateUserTitleDisplayName {DisplayName} -> {DisplayName},
// UpdatePlayerStatistics {Statistics: [{StatisticName, Value}]}, GetLeaderboardAroundPlayer
// {StatisticName, MaxResultsCount} and GetLeaderboard {StatisticName, StartPosition,
// MaxResultsCount} -> {Leaderboard: [{PlayerId, StatValue, Position, DisplayName, Profile:
// {AvatarUrl}}], NextReset}, GetPlayerStatistics {StatisticNames} -> {Statistics: [...]},
// GetUserInventory {} -> {Inventory: [{ItemId, ItemInstanceId, CatalogVersion, DisplayName,
// RemainingUses, CustomData: {text: text}}]}. Every request also carries "Compressed" (the compression
// setting).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/BackendRecords.h"
#include "sdk/BackendService.h"

namespace sdk {

class BackendClient {
 public:
  template <class T>
  using OnResult = std::function<void(const T& result)>;
  using OnDone = std::function<void()>;
  using OnError = std::function<void(const BackendError& error)>;

  // `service` must outlive the client. Answers arriving after the client is gone are dropped.
  explicit BackendClient(BackendService& service) : _service(service) {}
  BackendClient(const BackendClient&) = delete;
  BackendClient& operator=(const BackendClient&) = delete;

  void SetTitleId(std::string titleId) { _titleId = std::move(titleId); }
  const std::string& TitleId() const { return _titleId; }
  void SetCompression(bool on) { _compression = on; }
  bool Compression() const { return _compression; }

  // Signed in: a sign-in has succeeded (the session stays until another sign-in replaces it).
  bool IsClientLoggedIn() const { return !_sessionTicket.empty(); }
  // The signed-in player; empty while signed out.
  const std::string& PlayerId() const { return _playerId; }

  // A successful sign-in sets the session before `onResult` runs.
  void LoginWithAndroidDeviceID(const std::string& deviceId, bool createAccount,
                                OnResult<LoginResult> onResult, OnError onError);
  void LoginWithIOSDeviceID(const std::string& deviceId, bool createAccount, OnResult<LoginResult> onResult,
                            OnError onError);
  void LoginWithSocialToken(const std::string& accessToken, bool createAccount,
                            OnResult<LoginResult> onResult, OnError onError);
  void RegisterUser(const std::string& username, const std::string& email, const std::string& password,
                    OnDone onResult, OnError onError);
  void LoginWithEmail(const std::string& email, const std::string& password, OnResult<LoginResult> onResult,
                      OnError onError);

  void LinkSocialAccount(const std::string& accessToken, OnDone onResult, OnError onError);
  void GetAccountInfo(OnResult<AccountInfo> onResult, OnError onError);
  void GetPlayerProfile(const std::string& playerId, OnResult<PlayerProfile> onResult, OnError onError);
  // The result is the display name the service now holds.
  void UpdateUserTitleDisplayName(const std::string& displayName, OnResult<std::string> onResult,
                                  OnError onError);
  void UpdatePlayerStatistics(const std::vector<StatisticValue>& statistics, OnDone onResult,
                              OnError onError);
  void GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResultsCount,
                                  OnResult<LeaderboardResult> onResult, OnError onError);
  void GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                      OnResult<LeaderboardResult> onResult, OnError onError);
  void GetPlayerStatistics(const std::vector<std::string>& statisticNames,
                           OnResult<std::vector<StatisticValue>> onResult, OnError onError);
  void GetUserInventory(OnResult<std::vector<InventoryItem>> onResult, OnError onError);

 private:
  using OnJson = std::function<void(const nlohmann::json&, std::string& problem)>;
  // Sends api once; routes the answer through the once-only guard and `read` (which sets problem
  // when the result is malformed).
  void Send(const char* api, nlohmann::json request, bool withSession, OnJson read, OnError onError);
  void Login(const char* api, nlohmann::json request, OnResult<LoginResult> onResult, OnError onError);

  BackendService& _service;
  std::string _titleId;
  bool _compression = false;
  std::string _sessionTicket;
  std::string _playerId;
  std::shared_ptr<BackendClient*> _self = std::make_shared<BackendClient*>(this);
};

}  // namespace sdk
