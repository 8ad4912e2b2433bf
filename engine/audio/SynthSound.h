#pragma once
// A synthesised sound as content (content/sounds/<name>.json):
//   {"type": "SynthSound", "fields": {"duration": 0.15, "volume": 0.8, "seed": 3,
//     "voice": {"waveform": "Sine", "startFrequency": 160, "endFrequency": 45,
//               "envelope": {"attack": 0.002, "decay": 0.05, "sustain": 0.4, "release": 0.06}},
//     "layers": [{"waveform": "Noise", "startFrequency": 8000, "endFrequency": 2000, "volume": 0.3}]}}
// "layers" holds at most one voice, the optional second layer. The clip is rendered on first use
// and shared by every player of the asset for the program's life.
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/audio/SynthDescription.h"
#include "engine/core/Asset.h"

namespace eng {

class SynthSound : public Asset, public ContentValidated {
  ENG_TYPE(SynthSound, Asset)

  SynthDescription description;
  std::vector<SynthVoice> layers;  // at most one

  void Fields(FieldVisitor& v) {
    description.Fields(v);
    v("layers", layers);
  }

  // The description as rendered: the asset's name, and the first of `layers` as the layer.
  SynthDescription GetDescription() const;
  // Rendered once; an invalid description logs its error (once) and gives an empty clip.
  AudioClipPtr clip();

  // More than one layer; a description that cannot be rendered (duration, frequencies, volumes).
  void ValidateContent(ContentIssues& issues) override;

 private:
  AudioClipPtr _clip;
};

}  // namespace eng
