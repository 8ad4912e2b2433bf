#pragma once
// The game's resources: object templates found by their exact name and assets loaded by path.
// The content database provides them through an IResourceSource; without a source every lookup
// answers "none", which callers treat as a missing resource.
#include <string>

namespace eng {
class GameObject;
class Object;
}  // namespace eng

class IResourceSource {
 public:
  virtual ~IResourceSource() = default;
  // The template named exactly `name`, or nullptr. Templates live as long as the source.
  virtual const eng::GameObject* FindTemplate(const std::string& name) = 0;
  // The asset at `path`, loaded once and shared, or nullptr.
  virtual eng::Object* LoadAsset(const std::string& path) = 0;
};

class Resources {
 public:
  // The source stays installed until replaced; pass nullptr to remove it.
  static void SetSource(IResourceSource* source);
  static IResourceSource* Source();
  static const eng::GameObject* FindTemplate(const std::string& name);
  static eng::Object* LoadAsset(const std::string& path);
  // A template of that name if there is one, else the asset at that path; nullptr when neither.
  static eng::Object* Load(const std::string& pathOrName);
};
