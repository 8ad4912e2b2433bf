#pragma once
// A particle system on a scene object: emits from the object's position and rotation, advances once
// per frame after the frame's updates (OnAfterFrame, on scaled game time) and draws its live
// particles in world space. With playOnCreate set it starts playing each time it is enabled.
//
// Detach() hands the live particles over to the render system: they keep moving and drawing until
// the last one dies, while the component carries on with an empty system; with detachOnDestroy set
// this happens by itself when the object is destroyed, so a burst outlives its owner.
//
// Random draws come from the system's own generator seeded from its instance number, so particles
// never shift the game's global random sequence and a run replays exactly.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/ParticleSimulation.h"
#include "engine/render/Renderer.h"

namespace eng {

class ParticleSystem : public Renderer {
  ENG_TYPE(ParticleSystem, Renderer)

  std::string texture;  // image file for each particle; empty: soft-edged discs
  BlendMode blend = BlendMode::Alpha;
  bool detachOnDestroy = false;

  ParticleSystem();
  void Fields(FieldVisitor& v);

  // What the system does; changes apply from the next emission.
  ParticleSettings& settings() { return _simulation->settings(); }
  const ParticleSimulation& simulation() const { return *_simulation; }

  void Play() { _simulation->Play(); }
  void Stop(bool clear = false) { _simulation->Stop(clear); }
  void Pause() { _simulation->Pause(); }
  void Resume() { _simulation->Resume(); }
  void Emit(int count);
  void Clear() { _simulation->Stop(true); }
  void Detach();

  bool isPlaying() const { return _simulation->isPlaying(); }
  bool isPaused() const { return _simulation->isPaused(); }
  bool isEmitting() const { return _simulation->isEmitting(); }
  int particleCount() const { return static_cast<int>(_simulation->particleCount()); }

  void OnEnable() override;
  void OnAfterFrame() override;
  void OnDestroy() override;
  void Submit(RenderContext& context) override;

 private:
  std::shared_ptr<ParticleSimulation> MakeSimulation(ParticleSettings settings);

  std::shared_ptr<ParticleSimulation> _simulation;
  uint64_t _simulations = 0;  // made so far; each gets its own random stream
  DrawOrder _lastOrder;       // as last drawn, for particles handed over by Detach
  bool _drawn = false;
};

}  // namespace eng
