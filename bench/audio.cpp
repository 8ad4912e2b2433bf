// Mixing cost: one second of output with 32 voices, each pitched and low-passed, rendered in the
// device's 512-frame callbacks; and the spectrum call the music-driven camera makes each step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SynthDescription.h"

namespace {

std::shared_ptr<const eng::AudioClip> LoopClip() {
  eng::SynthDescription d;
  d.name = "bench loop";
  d.duration = 2.0f;
  d.voice.waveform = eng::SynthWaveform::Saw;
  d.voice.startFrequency = d.voice.endFrequency = 220.0f;
  d.voice.notes = {0, 4, 7, 12};
  d.layer = d.voice;
  d.layer->waveform = eng::SynthWaveform::Noise;
  d.layer->volume = 0.2f;
  return std::make_shared<const eng::AudioClip>(eng::SynthesizeClip(d));
}

void FillMixer(eng::AudioMixer& mixer, int voices, bool filtered) {
  auto clip = LoopClip();
  mixer.AddBus("Music");
  mixer.AddBus("SFX", 0.8f);
  for (int i = 0; i < voices; ++i) {
    eng::VoiceParams p;
    p.volume = 0.05f;
    p.pitch = 0.7f + 0.6f * static_cast<float>(i) / static_cast<float>(voices);
    p.loop = true;
    p.lowPassCutoff = filtered ? 1500.0f + 100.0f * static_cast<float>(i) : eng::LowPassFilter::OPEN_CUTOFF;
    p.bus = i % 2 ? "Music" : "SFX";
    mixer.Play(clip, p);
  }
}

void BM_MixOneSecond(benchmark::State& state) {
  eng::AudioMixer mixer;
  FillMixer(mixer, static_cast<int>(state.range(0)), state.range(1) != 0);
  std::vector<float> out(512 * 2);
  for (auto _ : state) {
    for (int done = 0; done < eng::AUDIO_SAMPLE_RATE; done += 512) mixer.Render(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixOneSecond)
    ->ArgNames({"voices", "lowpass"})
    ->Args({32, 1})
    ->Args({32, 0})
    ->Unit(benchmark::kMillisecond);

void BM_Spectrum(benchmark::State& state) {
  eng::AudioMixer mixer;
  FillMixer(mixer, 4, false);
  std::vector<float> out(1024 * 2), spectrum(eng::SPECTRUM_BANDS);
  mixer.Render(out.data(), 1024);
  for (auto _ : state) {
    mixer.GetSpectrum(spectrum.data());
    benchmark::DoNotOptimize(spectrum.data());
  }
}
BENCHMARK(BM_Spectrum)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
