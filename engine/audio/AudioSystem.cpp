/*
 * Ties the audio device to the engine's life and frame loop, and hands out clips by content path.
 * The newest system becomes the current one and restores its predecessor when destroyed, so nested
 * systems must end in reverse order.
 */
#include "engine/audio/AudioSystem.h"

#include <filesystem>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// A relative path of plain segments: content never reaches outside its folder.
bool IsInsideContent(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos)
    return false;
  for (const auto& segment : std::filesystem::path(path))
    if (segment == ".." || segment == "." || segment.empty()) return false;
  return true;
}

AudioSystem*& CurrentSystem() {
  static AudioSystem* current = nullptr;
  return current;
}
}  // namespace

AudioSystem::AudioSystem(Engine& engine, AudioOutputMode mode) : _engine(engine) {
  // The result can be ignored: a failed open leaves the device headless, which OnEndFrame checks
  // each frame.
  _device.Open(mode);
  _previous = CurrentSystem();
  CurrentSystem() = this;
  _engine.AddSystem(this);
}

AudioSystem::~AudioSystem() {
  // Unregistered before closing, since a closed device reads as headless and OnEndFrame would
  // start rendering.
  _engine.RemoveSystem(this);
  _device.Close();
  CurrentSystem() = _previous;
}

AudioSystem* AudioSystem::TryCurrent() {
  return CurrentSystem();
}

AudioClipPtr AudioSystem::LoadClip(const std::string& contentPath) {
  if (auto it = _clips.find(contentPath); it != _clips.end()) return it->second;
  AudioClipPtr clip;
  if (!IsInsideContent(contentPath)) {
    Debug::LogError("Sound file path \"" + contentPath + "\" is not a path inside the content folder");
    clip = std::make_shared<const AudioClip>();
  } else {
    const std::filesystem::path file = std::filesystem::path(ContentDatabase::Current().root()) / contentPath;
    clip = std::make_shared<const AudioClip>(AudioClip::Load(file.string()));
  }
  // Refused paths are cached as empty clips too, so their error is logged once.
  _clips[contentPath] = clip;
  return clip;
}

void AudioSystem::OnEndFrame() {
  if (_device.isHeadless()) _device.Advance(Time::unscaledDeltaTime());
}

}  // namespace eng
