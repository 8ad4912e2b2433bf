#pragma once
// What a particle system does, as content authors it. Ranges draw uniformly between min and max for
// each new particle; the over-life curves are piecewise linear over the particle's normalised age
// (0 at birth, 1 at death) and hold their end values outside their keys.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

struct FloatRange {
  float min = 0, max = 0;
  float Lerp(float t) const { return min + (max - min) * t; }
  void Fields(FieldVisitor& v) {
    v("min", min);
    v("max", max);
  }
};

struct FloatKey {
  float time = 0;  // 0..1
  float value = 1;
  void Fields(FieldVisitor& v) {
    v("time", time);
    v("value", value);
  }
};

struct ColorKey {
  float time = 0;  // 0..1
  Color color = Color::White();
  void Fields(FieldVisitor& v) {
    v("time", time);
    v("color", color);
  }
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;
  void Fields(FieldVisitor& v) {
    v("time", time);
    v("count", count);
  }
};

struct ParticleSettings {
  float duration = 5;        // seconds in one cycle
  bool looping = true;       // a finished cycle starts again; otherwise emission ends after one
  bool playOnCreate = true;  // starts playing when the simulation is made
  float emissionRate = 10;   // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;               // emission beyond this many live particles is dropped
  FloatRange startLifetime{5, 5};        // seconds
  FloatRange startSpeed{5, 5};           // world units per second
  FloatRange startSize{1, 1};            // world units (full width)
  Color startColorMin = Color::White();  // each particle's colour is a random blend between these two
  Color startColorMax = Color::White();
  std::vector<FloatKey> sizeOverLifetime;   // multiplies the start size; empty: 1
  std::vector<ColorKey> colorOverLifetime;  // multiplies the start colour; empty: white
  Vec2 gravity{0, 0};                       // world units per second squared
  float emitAngle = 90;     // degrees, the emission direction relative to the emitter's rotation
  float spreadAngle = 360;  // degrees, full width of the emission cone around emitAngle
  float emitRadius = 0;     // particles start uniformly within this distance of the emitter

  // The authored fields, under the names above.
  void Fields(FieldVisitor& v) {
    v("duration", duration);
    v("looping", looping);
    v("playOnCreate", playOnCreate);
    v("emissionRate", emissionRate);
    v("bursts", bursts);
    v("maxParticles", maxParticles);
    v("startLifetime", startLifetime);
    v("startSpeed", startSpeed);
    v("startSize", startSize);
    v("startColorMin", startColorMin);
    v("startColorMax", startColorMax);
    v("sizeOverLifetime", sizeOverLifetime);
    v("colorOverLifetime", colorOverLifetime);
    v("gravity", gravity);
    v("emitAngle", emitAngle);
    v("spreadAngle", spreadAngle);
    v("emitRadius", emitRadius);
  }

  // The curves at normalised age t.
  float SizeAt(float t) const;
  Color ColorAt(float t) const;
};

}  // namespace eng
