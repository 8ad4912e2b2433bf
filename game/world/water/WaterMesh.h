#pragma once
// A water surface simulated as a row of springs and drawn as a strip mesh on the object's
// MeshRenderer. The surface lies at the object's height and the body reaches `height` below it.
// Each unpaused frame: a travelling swell, the spread of each inner column's height to its
// neighbours, the springs, the random pokes (the first in the first frame), and the mesh rewritten
// in place (no allocation after the start).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/pause/Pauseable.h"
#include "game/world/water/WaterSegment.h"

namespace eng {
class MeshRenderer;
struct MeshData;
}  // namespace eng

class WaterMesh : public Pauseable {
  ENG_TYPE(WaterMesh, Pauseable)

  float width = 20;
  float height = 10;
  float _quality = 1;
  float velDamping = 0.7f;
  float spring = 2;
  float transferEnergy = 0.3f;
  float continiousWaveWidth = 0.2f;
  float continiousWavePower = 0.3f;
  float randomMovementPowerMin = -1;
  float randomMovementPowerMax = -3;
  float randomMovementIntervalMin = 1;
  float randomMovementIntervalMax = 2;
  float applyPowerTime = 0.1f;

  void Fields(eng::FieldVisitor& v);

  // Sizes the surface from width and _quality (at least 2 columns, else logged and left empty),
  // all columns flat.
  void OnStart() override;
  void UpdateWithPause() override;

  // Pushes the column nearest the world x (clamped to the ends) with power over applyPowerTime / 2.
  void WaveAtPosition(float xPos, float power);
  // Adds vel to the column's velocity spread over `time` seconds of pause-aware frame time, the
  // first part at once; the total added is exactly vel. Out-of-range columns are ignored.
  void StartWave(int segment, float vel, float time);

  int GetNumberOfSegments() const { return _numberOfSegment; }
  float GetSegmentWidth() const { return _segmentWidth; }
  const std::vector<WaterSegment>& GetSegments() const { return _segments; }
  // The drawn mesh; nullptr before the start.
  const eng::MeshData* GetMesh() const;

 private:
  eng::Routine Wave(int segment, float vel, float time);
  void CalculateWaves();
  void UpdateMesh();
  int NearestSegment(float localX) const;

  int _numberOfSegment = 0;
  float _segmentWidth = 0;
  float _timeToNextRandomMovement = 0;
  std::vector<WaterSegment> _segments;
  eng::Ref<eng::MeshRenderer> _renderer;
};
