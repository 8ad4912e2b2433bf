#pragma once
// The clip service: records the last seconds of play, shares the clip with a text, and tells the
// game about installs that came through shared clips (this device's own install, and a friend's).
#include <functional>
#include <string>

namespace sdk {

struct ClipShareConfig {
  std::string fileName;  // the clip's name on the share sheet; its folder and format are the service's
  std::string title;
  std::string description;
};

// An install notification; firstInstall marks the install that the shared link led to.
struct ClipInstallNotice {
  bool firstInstall = false;
};

class ClipShareService {
 public:
  virtual ~ClipShareService() = default;

  // Forgets the player's identity with the service.
  virtual void ResetIdentity() = 0;
  // A shared link opened on this device led to this install.
  virtual void SetInstalledFromShareHandler(std::function<void(const ClipInstallNotice&)> handler) = 0;
  // A friend installed the game through this player's share.
  virtual void SetFriendInstalledHandler(std::function<void(const ClipInstallNotice&)> handler) = 0;
  virtual void Start() = 0;
  virtual void SetShareText(const std::string& text) = 0;

  // Recording: frames per second and the most frames kept (the clip is the newest ones).
  virtual void SetFrameRate(int framesPerSecond) = 0;
  virtual void SetMaxFrames(int frames) = 0;
  virtual void StartRecording() = 0;
  virtual void StopRecording() = 0;
  virtual bool IsRecording() const = 0;
  // The frame rate the clip plays at.
  virtual void SetPlaybackFrameRate(int framesPerSecond) = 0;
  // Shares the last recording with the sharing text.
  virtual void Share(const ClipShareConfig& config) = 0;
  // The preview of the last recording, on the service's own preview surface.
  virtual void StartPreview() = 0;
};

}  // namespace sdk
