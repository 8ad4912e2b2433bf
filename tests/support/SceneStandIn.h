#pragma once
// A code-built scene registered for one test: it wins over a content scene of the same name while
// it lives, and is forgotten when the test ends, so later tests load the content scene again.
#include <functional>
#include <string>

#include "engine/core/Scene.h"

namespace test {

class SceneStandIn {
 public:
  SceneStandIn(std::string name, std::function<void(eng::Scene&)> builder) : _name(std::move(name)) {
    eng::SceneManager::RegisterScene(_name, std::move(builder));
  }
  ~SceneStandIn() { eng::SceneManager::UnregisterScene(_name); }
  SceneStandIn(const SceneStandIn&) = delete;
  SceneStandIn& operator=(const SceneStandIn&) = delete;

 private:
  std::string _name;
};

}  // namespace test
