#pragma once
// The backend service as the game's client reaches it: named calls ("LoginWithAndroidDeviceID",
// "GetLeaderboard", ...) that each take a JSON request and answer later, on the main thread, with
// either a JSON result or an error. The wire names of the calls and fields are listed with
// BackendClient, which is the only caller. An implementation answers each call once; the client
// does not rely on it (see BackendClient).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace sdk {

struct BackendError {
  int httpCode = 0;          // 0: the request never reached the service
  std::string error;         // a short code: "NotAuthenticated", "InvalidParams", "ServiceUnavailable"...
  std::string errorMessage;  // what went wrong, for the log; never holds a secret
};

class BackendService {
 public:
  using Result = std::function<void(const nlohmann::json& result)>;
  using Error = std::function<void(const BackendError& error)>;

  virtual ~BackendService() = default;
  // Never answers inside Call.
  virtual void Call(const std::string& api, const nlohmann::json& request, Result onResult,
                    Error onError) = 0;
};

}  // namespace sdk
