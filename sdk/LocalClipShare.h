#pragma once
// The clip service's local stand-in. Recording reads the frames the screen draws (through the
// render system current when recording starts; none records nothing). Share writes the newest
// frames as an animated WebP under its folder ("clips/" + the config's file name with ".webp"), then
// records "share" with "file" (that path) and "text"; without frames, or without a folder, nothing is
// written and "share" has an empty "file". Other records: "resetIdentity", "start", "shareText",
// "startRecording" (with "frameRate", "maxFrames"), "stopRecording" (with "frames"), "preview",
// "installedFromShare" and "friendInstalled" (each with "firstInstall").
#include <filesystem>
#include <memory>

#include "engine/render/FrameRecorder.h"
#include "sdk/ClipShareService.h"
#include "sdk/LocalService.h"

namespace sdk {

class LocalClipShare : public ClipShareService, public LocalService {
 public:
  // folder: where clips are written; empty keeps none.
  LocalClipShare(ServiceQueue& queue, std::filesystem::path file, std::filesystem::path folder);
  ~LocalClipShare() override;

  void ResetIdentity() override;
  void SetInstalledFromShareHandler(std::function<void(const ClipInstallNotice&)> handler) override;
  void SetFriendInstalledHandler(std::function<void(const ClipInstallNotice&)> handler) override;
  void Start() override;
  void SetShareText(const std::string& text) override;
  void SetFrameRate(int framesPerSecond) override;
  void SetMaxFrames(int frames) override;
  void StartRecording() override;
  void StopRecording() override;
  bool IsRecording() const override { return _recorder && _recorder->recording(); }
  void SetPlaybackFrameRate(int framesPerSecond) override;
  void Share(const ClipShareConfig& config) override;
  void StartPreview() override;

  // An install through a shared clip, delivered one service delay later (for tests and tools).
  void NotifyInstalledFromShare(bool firstInstall);
  void NotifyFriendInstalled(bool firstInstall);

  const std::string& ShareText() const { return _shareText; }
  int PlaybackFrameRate() const { return _playbackFrameRate; }
  // Frames of the current or last recording.
  size_t RecordedFrames() const { return _recorder ? _recorder->frames().size() : 0; }
  // The file of the last share that wrote one, else empty.
  const std::filesystem::path& LastClip() const { return _lastClip; }
  // Where a share with this file name writes: the name's last part, its extension replaced;
  // a name without a usable last part gives "ShareVideo.webp".
  std::filesystem::path ClipPath(const std::string& fileName) const;

 private:
  std::filesystem::path _folder;
  std::unique_ptr<eng::FrameRecorder> _recorder;
  std::function<void(const ClipInstallNotice&)> _installedFromShare;
  std::function<void(const ClipInstallNotice&)> _friendInstalled;
  std::string _shareText;
  std::filesystem::path _lastClip;
  int _frameRate = 25;
  int _maxFrames = 125;
  int _playbackFrameRate = 25;
};

}  // namespace sdk
