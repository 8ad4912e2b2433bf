#pragma once
// A backend service that answers only when a test tells it to: each call is kept with its
// callbacks, and Answer / Fail deliver (once, twice, late, after the caller is gone) whatever the
// test wants, so the client's and the game's handling of outside answers can be checked.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/BackendService.h"

namespace test {

class ScriptedBackend : public sdk::BackendService {
 public:
  struct Pending {
    std::string api;
    nlohmann::json request;
    Result onResult;
    Error onError;
  };

  void Call(const std::string& api, const nlohmann::json& request, Result onResult, Error onError) override {
    calls.push_back({api, request, std::move(onResult), std::move(onError)});
  }
  // The latest call of api; fails the test when there is none.
  Pending& Last(const std::string& api) {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->api == api) return *it;
    ADD_FAILURE() << "no call " << api;
    static Pending none;
    return none;
  }
  int Count(const std::string& api) const {
    int n = 0;
    for (const auto& c : calls) n += c.api == api;
    return n;
  }
  void Answer(const std::string& api, const nlohmann::json& result) {
    Pending& p = Last(api);
    if (p.onResult) p.onResult(result);
  }
  void Fail(const std::string& api, const std::string& message = "boom") {
    Pending& p = Last(api);
    if (p.onError) p.onError(sdk::BackendError{500, "InternalServerError", message});
  }

  std::vector<Pending> calls;
};

}  // namespace test
