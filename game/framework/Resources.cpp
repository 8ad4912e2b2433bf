/*
 * Forwards each lookup to the one installed source. The source is held as a plain pointer and not
 * owned, so it must stay alive until it is replaced or removed.
 */
#include "game/framework/Resources.h"

#include "engine/core/GameObject.h"

namespace {
IResourceSource*& CurrentSource() {
  static IResourceSource* source = nullptr;
  return source;
}
}  // namespace

void Resources::SetSource(IResourceSource* source) {
  CurrentSource() = source;
}
IResourceSource* Resources::Source() {
  return CurrentSource();
}
const eng::GameObject* Resources::FindTemplate(const std::string& name) {
  return CurrentSource() ? CurrentSource()->FindTemplate(name) : nullptr;
}
eng::Object* Resources::LoadAsset(const std::string& path) {
  return CurrentSource() ? CurrentSource()->LoadAsset(path) : nullptr;
}
eng::Object* Resources::Load(const std::string& pathOrName) {
  // A template wins over an asset with the same text. The cast only fits the common return type;
  // the result is still the source's shared template.
  if (const eng::GameObject* t = FindTemplate(pathOrName)) return const_cast<eng::GameObject*>(t);
  return LoadAsset(pathOrName);
}
