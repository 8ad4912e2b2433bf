/*
 * Simulates particles on the CPU and turns the live ones into vertices. Advance ages and moves the
 * existing particles first, then walks the elapsed time through the emission cycle, where bursts
 * and the steady rate both create particles through Spawn. DrawParticles reads the result without
 * changing it and samples the over-life curves at each particle's age.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {

namespace {
// Piecewise-linear over keys sorted by time: the first value before the first key, the last after
// the last one.
template <class Key, class V, class Get, class Lerp>
V SampleKeys(const std::vector<Key>& k, float t, V none, Get get, Lerp lerp) {
  if (k.empty()) return none;
  if (t <= k.front().time) return get(k.front());
  for (size_t i = 1; i < k.size(); ++i) {
    if (t <= k[i].time) {
      float span = k[i].time - k[i - 1].time;
      // Two keys at the same time have no span to divide by, so the later one's value is taken.
      // Otherwise, keys at 0.2 and 0.6 sampled at 0.3 blend with f = 0.25.
      float f = span > 0 ? (t - k[i - 1].time) / span : 1.0f;
      return lerp(get(k[i - 1]), get(k[i]), f);
    }
  }
  return get(k.back());
}
}  // namespace

float ParticleSettings::SizeAt(float t) const {
  return SampleKeys(sizeOverLifetime, t, 1.0f, [](const auto& key) { return key.value; },
                    [](float a, float b, float f) { return mathf::LerpUnclamped(a, b, f); });
}

Color ParticleSettings::ColorAt(float t) const {
  return SampleKeys(colorOverLifetime, t, Color::White(), [](const auto& key) { return key.color; },
                    [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
}

ParticleSimulation::ParticleSimulation(ParticleSettings settings, std::function<float()> random)
    : _settings(std::move(settings)), _random(std::move(random)) {
  assert(_random && "ParticleSimulation: pass a random source returning [0, 1), e.g. a seeded engine");
  if (!_random) _random = [] { return 0.0f; };
  if (_settings.playOnCreate) Play();
}

// Paused in mid-cycle, it carries on where it was. In the other cases, even when already playing,
// the cycle restarts at 0 with no owed particles, while live ones stay.
void ParticleSimulation::Play() {
  if (_detached) return;
  if (_paused) {
    _paused = false;
    if (_playing) return;
  }
  _playing = true;
  _time = 0;
  _emitDebt = 0;
}

void ParticleSimulation::Stop(bool clear) {
  _playing = false;
  _paused = false;
  if (clear) _particles.clear();
}

void ParticleSimulation::Pause() {
  _paused = true;
}
void ParticleSimulation::Resume() {
  _paused = false;
}

void ParticleSimulation::Detach() {
  _detached = true;
  _playing = false;
}

void ParticleSimulation::Emit(int n) {
  for (int i = 0; i < n; ++i) Spawn(_lastEmitter, _lastRotation);
}

void ParticleSimulation::Spawn(Vec2 origin, float rotation) {
  // Returning before any random draw means a dropped particle does not advance the random source.
  if (static_cast<int>(_particles.size()) >= _settings.maxParticles) return;
  const auto& s = _settings;
  Particle p;
  // The floor keeps the lifetime above zero, since DrawParticles divides age by it.
  p.lifetime = std::max(s.startLifetime.Lerp(_random()), 1e-4f);
  float speed = s.startSpeed.Lerp(_random());
  p.startSize = s.startSize.Lerp(_random());
  p.startColor = Color::Lerp(s.startColorMin, s.startColorMax, _random());
  // The draw is centred on zero, so a spreadAngle of 60 turns the direction by -30 up to just
  // under +30 degrees.
  float angle = rotation + s.emitAngle + (_random() - 0.5f) * s.spreadAngle;
  // The square root spreads particles evenly over the disc's area; a plain draw would crowd the
  // centre. A draw of 0.25 lands at half the radius, which encloses a quarter of the area.
  float radius = s.emitRadius * std::sqrt(_random());
  float at = _random() * 360.0f;
  p.position = origin + Vec2{radius, 0}.Rotated(at);
  p.velocity = Vec2{speed, 0}.Rotated(angle);
  _particles.push_back(p);
}

void ParticleSimulation::Advance(float dt, Vec2 emitterPosition, float emitterRotation) {
  // The pose is stored before the early return, so a call with dt 0 still updates it;
  // ParticleSystem::Emit relies on this.
  _lastEmitter = emitterPosition;
  _lastRotation = emitterRotation;
  if (_paused || !(dt > 0)) return;

  // Age and move; dead particles leave (order of the survivors is kept so drawing is stable).
  Vec2 dv = _settings.gravity * dt;
  size_t live = 0;
  // Compacts in place: live never passes i, so no unread particle is overwritten. Velocity is
  // updated before position, so gravity already acts on this step's move.
  for (size_t i = 0; i < _particles.size(); ++i) {
    Particle p = _particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity += dv;
    p.position += p.velocity * dt;
    _particles[live++] = p;
  }
  _particles.resize(live);

  if (!_playing) return;
  const float duration = std::max(_settings.duration, 1e-3f);
  // With duration 5, _time 4.9 and dt 0.3, a looping system covers 4.9 to 5 in the first pass and
  // 0 to 0.2 in the second.
  float from = _time, to = _time + dt;
  // Walk the step cycle by cycle so that bursts fire once per cycle even on a long step.
  while (_playing) {
    float end = std::min(to, duration);
    for (const auto& burst : _settings.bursts) {
      // The interval includes its start and excludes its end, so a burst on the boundary between
      // two steps fires once, in the later one. A burst time at or beyond the duration does not
      // fire.
      if (burst.time >= from && burst.time < end) {
        for (int i = 0; i < burst.count; ++i) Spawn(emitterPosition, emitterRotation);
      }
    }
    // Carries the fraction between steps: 10 per second at 0.016 s adds 0.16 a step, so the
    // seventh step reaches 1.12, emits one particle and keeps 0.12. The cap below keeps the
    // conversion to int in range.
    _emitDebt += std::max(_settings.emissionRate, 0.0f) * (end - from);
    int whole = static_cast<int>(std::min(_emitDebt, 1e6f));
    _emitDebt -= static_cast<float>(whole);
    for (int i = 0; i < whole; ++i) Spawn(emitterPosition, emitterRotation);
    if (to < duration) {
      _time = to;
      break;
    }
    if (!_settings.looping) {
      _time = duration;
      _playing = false;
      break;
    }
    to -= duration;
    from = 0;
    // The step ended exactly on the cycle's end; bursts at time 0 are left for the next step,
    // which starts from 0.
    if (to <= 0) {
      _time = 0;
      break;
    }
  }
}

void DrawParticles(DrawList& list, const DrawOrder& order, const ParticleSimulation& simulation,
                   std::shared_ptr<Texture> texture, BlendMode blend) {
  auto particles = simulation.particles();
  if (particles.empty()) return;
  const auto& s = simulation.settings();
  // Noted before texture is moved into the item, after which the pointer would be null.
  const bool textured = texture != nullptr;
  list.BeginItem(order, std::move(texture), blend);
  constexpr int DISC_SEGMENTS = 8;
  static const auto ring = [] {
    std::array<Vec2, DISC_SEGMENTS> r{};
    for (int i = 0; i < DISC_SEGMENTS; ++i) {
      float a = 2 * PI * static_cast<float>(i) / DISC_SEGMENTS;
      r[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
    }
    return r;
  }();
  for (const Particle& p : particles) {
    float t = p.age / p.lifetime;
    float half = p.startSize * s.SizeAt(t) * 0.5f;
    Color32 c = Color32::From(p.startColor * s.ColorAt(t));
    if (textured) {
      int a = list.AddVertex(p.position + Vec2{-half, -half}, c, {0, 1});
      list.AddVertex(p.position + Vec2{half, -half}, c, {1, 1});
      list.AddVertex(p.position + Vec2{half, half}, c, {1, 0});
      list.AddVertex(p.position + Vec2{-half, half}, c, {0, 0});
      list.AddTriangle(a, a + 1, a + 2);
      list.AddTriangle(a, a + 2, a + 3);
    } else {
      int a = list.AddVertex(p.position + ring[0] * half, c);
      for (int i = 1; i < DISC_SEGMENTS; ++i)
        list.AddVertex(p.position + ring[static_cast<size_t>(i)] * half, c);
      // A fan from the first ring vertex: 8 vertices make 6 triangles, with no centre vertex.
      for (int i = 1; i + 1 < DISC_SEGMENTS; ++i) list.AddTriangle(a, a + i, a + i + 1);
    }
  }
}

}  // namespace eng
