/*
 * Joins the loaded fields into one description, renders it on the first clip request and hands out
 * that same clip afterwards. Validation works on the raw fields instead, so it can report several
 * problems with their field paths without rendering.
 */
#include "engine/audio/SynthSound.h"

#include <cmath>

namespace eng {

SynthDescription SynthSound::GetDescription() const {
  SynthDescription d = description;
  d.name = path.empty() ? name : path;
  // The `layers` list is the sole source of the layer; one set directly in `description` is
  // dropped.
  d.layer.reset();
  if (!layers.empty()) d.layer = layers.front();
  return d;
}

AudioClipPtr SynthSound::clip() {
  // Later changes to the description do not reach a clip already made. An empty clip is kept too,
  // so a failed render is not repeated.
  if (!_clip) _clip = std::make_shared<const AudioClip>(SynthesizeClip(GetDescription()));
  return _clip;
}

void SynthSound::ValidateContent(ContentIssues& issues) {
  if (layers.size() > 1)
    issues.Report("layers", "expected at most one layer voice, found " + std::to_string(layers.size()));
  const SynthDescription& d = description;
  if (!std::isfinite(d.duration) || d.duration <= 0 || d.duration > SynthDescription::MAX_DURATION)
    issues.Report("duration", "expected a duration above 0 and at most 30 seconds");
  if (!std::isfinite(d.volume) || d.volume < 0) issues.Report("volume", "expected a volume of 0 or more");
  auto checkVoice = [&](const SynthVoice& v, const std::string& at) {
    auto ok = [](float f) { return std::isfinite(f) && f > 0 && f < AUDIO_SAMPLE_RATE; };
    if (!ok(v.startFrequency))
      issues.Report(at + "/startFrequency", "expected a frequency above 0 and below 48000 Hz");
    if (!ok(v.endFrequency))
      issues.Report(at + "/endFrequency", "expected a frequency above 0 and below 48000 Hz");
    if (!std::isfinite(v.volume) || v.volume < 0)
      issues.Report(at + "/volume", "expected a volume of 0 or more");
  };
  checkVoice(d.voice, "voice");
  // Surplus layers are checked as well, under paths such as "layers/1/volume".
  for (size_t i = 0; i < layers.size(); ++i) checkVoice(layers[i], "layers/" + std::to_string(i));
}

}  // namespace eng
