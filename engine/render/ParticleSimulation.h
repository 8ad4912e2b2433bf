#pragma once
// The particles of one system, advanced in world space by the caller once per frame. Particles keep
// their own positions, so moving the emitter never drags live particles, and a detached simulation
// lets its last particles run out after its owner has gone.
//
// Every random draw goes through the injected source, in a fixed order per emitted particle
// (lifetime, speed, size, colour, direction, radius, angle at radius), so a seeded source replays a
// run exactly.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ParticleSettings.h"

namespace eng {

struct Particle {
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  Color startColor;
};

class ParticleSimulation {
 public:
  // random returns values in [0, 1); it must be callable.
  ParticleSimulation(ParticleSettings settings, std::function<float()> random);

  ParticleSettings& settings() { return _settings; }
  const ParticleSettings& settings() const { return _settings; }

  // Starts emitting from the start of a cycle; resumes instead when paused.
  void Play();
  // Stops emitting; live particles run out unless clear is set, which removes them at once.
  void Stop(bool clear = false);
  // Freezes emission and every particle until Resume (or Play).
  void Pause();
  void Resume();
  // Stops emitting for good: the owner is gone. Play does nothing afterwards.
  void Detach();

  // Emits n particles at once from the emitter's last position, even when not playing.
  void Emit(int n);

  // Moves time on by dt seconds (ignored while paused or when not positive): ages and moves the
  // live particles, drops dead ones, then emits bursts and the rate share for this step at the
  // emitter's pose (world position, rotation in degrees).
  void Advance(float dt, Vec2 emitterPosition, float emitterRotation = 0);

  bool isPlaying() const { return _playing; }  // emitting or paused while emitting
  bool isPaused() const { return _paused; }
  bool isEmitting() const { return _playing && !_paused; }
  bool isDetached() const { return _detached; }
  // True when nothing plays and no particle is alive: a detached simulation can be dropped.
  bool isFinished() const { return !_playing && _particles.empty(); }
  float time() const { return _time; }  // seconds into the current cycle
  std::span<const Particle> particles() const { return _particles; }
  size_t particleCount() const { return _particles.size(); }

 private:
  void Spawn(Vec2 origin, float rotation);

  ParticleSettings _settings;
  std::function<float()> _random;
  std::vector<Particle> _particles;
  Vec2 _lastEmitter;
  float _lastRotation = 0;
  float _time = 0;
  float _emitDebt = 0;  // fractional particles owed by the emission rate
  bool _playing = false;
  bool _paused = false;
  bool _detached = false;
};

// Appends the live particles as one item: textured quads when texture is given, small discs
// otherwise, coloured by start colour times colour over life and sized by size over life.
void DrawParticles(DrawList& list, const DrawOrder& order, const ParticleSimulation& simulation,
                   std::shared_ptr<Texture> texture = nullptr, BlendMode blend = BlendMode::Alpha);

}  // namespace eng
