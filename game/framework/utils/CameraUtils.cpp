/*
 * Answers a camera lookup from a map of refs and searches the engine when the map has no live
 * entry. GetCamera always searches and overwrites the entry, so calling it directly refreshes the
 * cache.
 */
#include "game/framework/utils/CameraUtils.h"

#include <map>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/framework/RunScoped.h"

namespace {
struct Cache {
  std::map<std::string, eng::Ref<eng::Camera>> byName;
};
RunScoped<Cache>& TheCache() {
  static RunScoped<Cache> cache;
  return cache;
}
}  // namespace

eng::Camera* CameraUtils::FindCameraByName(const std::string& cameraName) {
  if (eng::Camera* cached = GetCachedCamera(cameraName)) return cached;
  return GetCamera(cameraName);
}

eng::Camera* CameraUtils::GetCachedCamera(const std::string& cameraName) {
  auto& byName = TheCache()->byName;
  auto it = byName.find(cameraName);
  if (it == byName.end()) return nullptr;
  // An empty ref means a destroyed camera or a remembered miss; both are erased, and
  // FindCameraByName then searches again.
  if (eng::Camera* camera = it->second.Get()) return camera;
  byName.erase(it);
  return nullptr;
}

eng::Camera* CameraUtils::GetCamera(const std::string& cameraName) {
  eng::Camera* camera = eng::Camera::FindByName(cameraName);
  TheCache()->byName[cameraName].Reset(camera);
  return camera;
}
