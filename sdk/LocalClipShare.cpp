/*
 * Turns the clip service's calls into queued records and does the recording work beside them.
 * Settings are kept here and handed to the recorder that StartRecording makes; StopRecording
 * leaves that recorder and its frames in place, so Share can encode them afterwards. Encoding runs
 * during the Share call itself, while records and install handlers wait for the service delay.
 */
#include "sdk/LocalClipShare.h"

#include "engine/render/AnimatedImage.h"
#include "engine/render/RenderSystem.h"

namespace sdk {

LocalClipShare::LocalClipShare(ServiceQueue& queue, std::filesystem::path file, std::filesystem::path folder)
    : LocalService(queue, std::move(file), "clipshare"), _folder(std::move(folder)) {}

LocalClipShare::~LocalClipShare() = default;

void LocalClipShare::ResetIdentity() {
  Submit({{"call", "resetIdentity"}});
}

void LocalClipShare::SetInstalledFromShareHandler(std::function<void(const ClipInstallNotice&)> handler) {
  _installedFromShare = std::move(handler);
}

void LocalClipShare::SetFriendInstalledHandler(std::function<void(const ClipInstallNotice&)> handler) {
  _friendInstalled = std::move(handler);
}

void LocalClipShare::Start() {
  Submit({{"call", "start"}});
}

void LocalClipShare::SetShareText(const std::string& text) {
  _shareText = text;
  Submit({{"call", "shareText"}, {"text", text}});
}

void LocalClipShare::SetFrameRate(int framesPerSecond) {
  _frameRate = framesPerSecond;
  // The stored value serves the next recorder; an existing one is told at once.
  if (_recorder) _recorder->SetFrameRate(framesPerSecond);
}

void LocalClipShare::SetMaxFrames(int frames) {
  _maxFrames = frames;
  if (_recorder) _recorder->SetMaxFrames(frames);
}

void LocalClipShare::StartRecording() {
  eng::RenderSystem* system = eng::RenderSystem::Current();
  // A recorder joins the render system current now; a later system gets a new one.
  _recorder.reset();
  // Without a render system or its device no recorder is made: IsRecording stays false and
  // RecordedFrames gives 0, as the reset has already dropped the previous frames.
  if (system && system->device()) _recorder = std::make_unique<eng::FrameRecorder>(*system);
  if (_recorder) {
    _recorder->SetFrameRate(_frameRate);
    _recorder->SetMaxFrames(_maxFrames);
    _recorder->Start();
  }
  Submit({{"call", "startRecording"}, {"frameRate", _frameRate}, {"maxFrames", _maxFrames}});
}

void LocalClipShare::StopRecording() {
  if (_recorder) _recorder->Stop();
  Submit({{"call", "stopRecording"}, {"frames", RecordedFrames()}});
}

void LocalClipShare::SetPlaybackFrameRate(int framesPerSecond) {
  _playbackFrameRate = framesPerSecond;
}

std::filesystem::path LocalClipShare::ClipPath(const std::string& fileName) const {
  // Only the last part of the name is used: a name can never lead out of the clip folder.
  std::filesystem::path name = std::filesystem::path(fileName).filename();
  if (name.empty() || name == "." || name == ".." || name.stem().empty()) name = "ShareVideo";
  // Only the part after the last dot is replaced: "a/my.clip.mp4" gives "my.clip.webp", while "a/"
  // has an empty last part and gives "ShareVideo.webp".
  name.replace_extension(".webp");
  return _folder / "clips" / name;
}

void LocalClipShare::Share(const ClipShareConfig& config) {
  std::string written;
  if (_recorder && !_recorder->frames().empty() && !_folder.empty()) {
    const std::filesystem::path path = ClipPath(config.fileName);
    // After a failed write the record's "file" stays empty and LastClip still names the earlier
    // clip.
    if (eng::AnimatedImage::WriteWebp(path, _recorder->frames(), _playbackFrameRate)) {
      _lastClip = path;
      written = path.string();
    }
  }
  Submit({{"call", "share"}, {"file", written}, {"name", config.fileName}, {"text", _shareText}});
}

void LocalClipShare::StartPreview() {
  Submit({{"call", "preview"}, {"frames", RecordedFrames()}});
}

void LocalClipShare::NotifyInstalledFromShare(bool firstInstall) {
  // The handler is looked up on delivery, so one set during the delay still gets the notice; a
  // refused call never reaches it.
  Submit({{"call", "installedFromShare"}, {"firstInstall", firstInstall}}, [this, firstInstall] {
    if (_installedFromShare) _installedFromShare(ClipInstallNotice{firstInstall});
  });
}

void LocalClipShare::NotifyFriendInstalled(bool firstInstall) {
  Submit({{"call", "friendInstalled"}, {"firstInstall", firstInstall}}, [this, firstInstall] {
    if (_friendInstalled) _friendInstalled(ClipInstallNotice{firstInstall});
  });
}

}  // namespace sdk
