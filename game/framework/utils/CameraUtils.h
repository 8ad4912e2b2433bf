#pragma once
// Cameras by object name, cached for the run. A cached camera that was destroyed is dropped and the
// name searched again; a miss is remembered as none but searched again on every call, so a camera
// that is enabled later is found.
#include <string>

namespace eng {
class Camera;
}

class CameraUtils {
 public:
  // The cached camera, else the first enabled camera with that name (then cached); nullptr when none.
  static eng::Camera* FindCameraByName(const std::string& cameraName);
  // The live cached camera of that name, or nullptr (a dead entry is dropped).
  static eng::Camera* GetCachedCamera(const std::string& cameraName);
  // Searches the enabled cameras and stores the result (nullptr included) under the name.
  static eng::Camera* GetCamera(const std::string& cameraName);
};
