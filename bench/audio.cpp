// Mixing cost: one second of output with 32 voices, each pitched and low-passed, rendered in the
// device's 512-frame callbacks; and the spectrum call the music-driven camera makes each step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/SynthDescription.h"
#include "engine/audio/SynthSound.h"
#include "engine/core/Engine.h"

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

// One headless frame with N looping scene sound sources whose volume and pitch follow a speed each
// frame (the speed-driven sounds' pattern: every change takes the mixer lock), the mixer rendering
// the frame's 1/60 s.
void BM_SpeedDrivenSourcesFrame(benchmark::State& state) {
  eng::Engine engine;
  eng::AudioSystem audio(engine, eng::AudioOutputMode::Headless);
  eng::SynthSound loop;
  loop.description.duration = 1.0f;
  loop.description.voice.waveform = eng::SynthWaveform::Saw;
  std::vector<eng::SoundSource*> sources;
  for (int i = 0; i < state.range(0); ++i) {
    auto* s = engine.CreateObject("Loop")->AddComponent<eng::SoundSource>();
    s->synth = &loop;
    s->loop = true;
    s->Play();
    sources.push_back(s);
  }
  float t = 0;
  for (auto _ : state) {
    t += 0.01f;
    for (size_t i = 0; i < sources.size(); ++i) {
      const float ratio = 0.5f + 0.5f * std::sin(t + static_cast<float>(i));
      sources[i]->SetVolume(0.1f * ratio);
      sources[i]->SetPitch(1.0f + ratio);
    }
    engine.Frame();
  }
}
BENCHMARK(BM_SpeedDrivenSourcesFrame)->ArgName("sources")->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
