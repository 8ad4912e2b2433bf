/*
 * Two maps own the registered objects and answer the lookups made through Resources; an unknown
 * name gives null, and each query raises a counter whether it finds anything or not.
 */
#pragma once
// Resources for tests: templates and assets registered by name, installed for the fixture's life.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "game/framework/Resources.h"

namespace test {

class FakeResources : public IResourceSource {
 public:
  FakeResources() { Resources::SetSource(this); }
  ~FakeResources() override { Resources::SetSource(nullptr); }

  eng::GameObject& AddTemplate(const std::string& name) {
    auto& slot = _templates[name];
    // Registering a name again destroys the earlier template, and references to it become invalid.
    slot = eng::Engine::CreateDetached(name);
    return *slot;
  }
  template <class T>
  T& AddAsset(const std::string& path) {
    auto asset = std::make_unique<T>();
    asset->name = path;
    asset->path = path;
    T& ref = *asset;
    // The map owns the asset; a second one under the same path destroys the first and leaves its
    // references dangling.
    _assets[path] = std::move(asset);
    return ref;
  }
  const eng::GameObject* FindTemplate(const std::string& name) override {
    ++lookups;
    auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : it->second.get();
  }
  eng::Object* LoadAsset(const std::string& path) override {
    ++loads;
    auto it = _assets.find(path);
    return it == _assets.end() ? nullptr : it->second.get();
  }

  int lookups = 0;
  int loads = 0;

 private:
  std::map<std::string, std::unique_ptr<eng::GameObject>> _templates;
  std::map<std::string, std::unique_ptr<eng::Object>> _assets;
};

}  // namespace test
