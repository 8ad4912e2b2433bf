/*
 * Simulates the surface as columns with a height and a velocity, and copies the heights into a
 * mesh. Forces from the swell, the neighbours and the Wave routines all add to a column's
 * velocity; the spring step in UpdateWithPause then turns velocity into height. OnStart must run
 * first, since it fixes the column count and the mesh buffers that the later steps index.
 */
#include "game/world/water/WaterMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

void WaterMesh::Fields(eng::FieldVisitor& v) {
  v("width", width);
  v("height", height);
  v("_quality", _quality);
  v("velDamping", velDamping);
  v("spring", spring);
  v("transferEnergy", transferEnergy);
  v("continiousWaveWidth", continiousWaveWidth);
  v("continiousWavePower", continiousWavePower);
  v("randomMovementPowerMin", randomMovementPowerMin);
  v("randomMovementPowerMax", randomMovementPowerMax);
  v("randomMovementIntervalMin", randomMovementIntervalMin);
  v("randomMovementIntervalMax", randomMovementIntervalMax);
  v("applyPowerTime", applyPowerTime);
}

void WaterMesh::OnStart() {
  Pauseable::OnStart();
  _renderer.Reset(gameObject().GetComponent<eng::MeshRenderer>());
  if (!_renderer) _renderer.Reset(gameObject().AddComponent<eng::MeshRenderer>());
  _segments.clear();
  _numberOfSegment = 0;
  const float count = _quality > 0 ? std::nearbyint(width / _quality) : 0.0f;  // halves to even
  // The negated test also rejects NaN, and the upper bound is checked before the cast to int.
  if (!(count >= 2) || count > 100000) {
    eng::Debug::LogError("WaterMesh '" + gameObject().name +
                         "' needs width / _quality to give 2 to 100000 segments: check both fields");
  } else {
    _numberOfSegment = static_cast<int>(count);
    // n columns have n - 1 gaps: width 20 and _quality 1 give 20 columns 20/19, about 1.05, apart,
    // so the last one sits on the right edge.
    _segmentWidth = width / static_cast<float>(_numberOfSegment - 1);
    _segments.assign(static_cast<size_t>(_numberOfSegment), WaterSegment{});
  }
  if (eng::MeshRenderer* renderer = _renderer.Get()) {
    eng::MeshData& m = renderer->mesh();
    m.Clear();
    const auto n = static_cast<size_t>(_numberOfSegment);
    m.vertices.resize(2 * n);
    m.uv.resize(2 * n);
    m.triangles.resize(n > 1 ? 6 * (n - 1) : 0);
  }
  UpdateMesh();
}

const eng::MeshData* WaterMesh::GetMesh() const {
  eng::MeshRenderer* renderer = _renderer.Get();
  return renderer ? &renderer->mesh() : nullptr;
}

void WaterMesh::UpdateWithPause() {
  const int n = _numberOfSegment;
  if (n < 2) return;
  const float dt = deltaTime;
  CalculateWaves();
  // Only velocities change in this loop, so the order of columns does not affect the result. The
  // two end columns receive but do not pass on.
  for (int m = 1; m + 1 < n; ++m) {
    const float share = _segments[m].wave * transferEnergy;
    _segments[m - 1].vel += share;
    _segments[m + 1].vel += share;
  }
  for (WaterSegment& s : _segments) {
    // Velocity is updated before height, which uses the new value: wave 1, vel 0, spring 2 and
    // damping 0.7 give vel -1.4, and with dt 0.02 wave 0.972.
    s.vel = (s.vel - s.wave * spring) * velDamping;
    s.wave += s.vel * dt;
  }
  _timeToNextRandomMovement -= dt;
  if (_timeToNextRandomMovement <= 0) {
    // Adding to the timer, not setting it, carries any overshoot into the next interval.
    _timeToNextRandomMovement += eng::Random::Range(randomMovementIntervalMin, randomMovementIntervalMax);
    const int segment = eng::Random::Range(0, n);
    StartWave(segment, eng::Random::Range(randomMovementPowerMin, randomMovementPowerMax), applyPowerTime);
  }
  UpdateMesh();
}

void WaterMesh::CalculateWaves() {
  const int n = _numberOfSegment;
  // p swings between 0 and 1, moving the swell's centre from one end of the surface to the other
  // and back.
  const float p = (std::sin(totalTime) + 1) / 2;
  for (int i = 0; i < n; ++i) {
    const float d = std::fabs(p - static_cast<float>(i) / static_cast<float>(n - 1));
    // The push falls off linearly with distance, measured as a share of the surface: at width 0.2,
    // a distance of 0.1 gives 0.5. A width of 0 turns the swell off and avoids the division.
    const float reach =
        continiousWaveWidth > 0 ? 1 - std::min(d, continiousWaveWidth) / continiousWaveWidth : 0;
    _segments[i].vel += reach * continiousWavePower;
  }
}

void WaterMesh::UpdateMesh() {
  eng::MeshRenderer* renderer = _renderer.Get();
  if (!renderer) return;
  eng::MeshData& m = renderer->mesh();
  const int n = _numberOfSegment;
  if (m.vertices.size() != static_cast<size_t>(2 * n)) return;  // sized at the start
  for (int i = 0; i < n; ++i) {
    const float x = _segmentWidth * static_cast<float>(i) - width / 2;
    const float u = x / width;
    // Even vertices form the bottom edge and odd ones the moving surface; the triangle indices
    // below rely on this.
    m.vertices[2 * i] = {x, -height};
    m.uv[2 * i] = {u, 0};
    m.vertices[2 * i + 1] = {x, _segments[i].GetTotalWave()};
    m.uv[2 * i + 1] = {u, 1};
    if (i + 1 < n) {
      const int k = 2 * i;
      int* t = &m.triangles[static_cast<size_t>(6 * i)];
      // Two triangles with the same winding fill the gap to the next column, sharing the diagonal
      // from k + 1 to k + 2.
      t[0] = k, t[1] = k + 1, t[2] = k + 2, t[3] = k + 1, t[4] = k + 3, t[5] = k + 2;
    }
  }
}

int WaterMesh::NearestSegment(float localX) const {
  // With width 20 and 20 columns, localX 5 gives 15 / 1.05, about 14.25, so column 14.
  const float i = std::nearbyint((localX + width / 2) / _segmentWidth);
  if (!(i > 0)) return 0;  // also NaN
  return static_cast<int>(std::min(i, static_cast<float>(_numberOfSegment - 1)));
}

void WaterMesh::WaveAtPosition(float xPos, float power) {
  // Also keeps NearestSegment from dividing by a zero _segmentWidth before the start.
  if (_numberOfSegment < 2) return;
  StartWave(NearestSegment(xPos - transform().position().x), power, applyPowerTime * 0.5f);
}

void WaterMesh::StartWave(int segment, float vel, float time) {
  if (segment < 0 || segment >= _numberOfSegment) return;
  StartRoutine(Wave(segment, vel, time));
}

// Each frame adds its share of vel, the last step cut to what is left: time 0.05, vel -10 and
// frames of 0.02 add -4, -4 and -2. A time of 0 or less adds nothing.
eng::Routine WaterMesh::Wave(int segment, float vel, float time) {
  float left = time;
  while (left > 0) {
    const float step = std::min(deltaTime, left);
    left -= step;
    // The column list keeps its size after the start, so the index stays valid.
    if (segment < static_cast<int>(_segments.size())) _segments[segment].vel += step * vel / time;
    co_await eng::NextFrame();
  }
}
