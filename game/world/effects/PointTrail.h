#pragma once
// A chain of points that follows its object and is drawn as a line: a new link is added each time
// the last point has moved `_precision` from where the previous link was added, up to
// floor(length / _precision) links, and every link is pulled to at most `_precision` from the one
// before it (the head is the object). Growing, pulling and drawing run after every frame, also while
// paused; with `useGravity` the links also sag below the head, but only while not paused.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "game/framework/pause/Pauseable.h"


class PointTrail : public Pauseable {
  ENG_TYPE(PointTrail, Pauseable)

  eng::Ref<eng::LineRenderer> _line;
  float _precision = 0.1f;
  float length = 1;
  bool useGravity = false;

  void Fields(eng::FieldVisitor& v) {
    v("_line", _line);
    v("_precision", _precision);
    v("length", length);
    v("useGravity", useGravity);
  }
  static void Methods(eng::MethodTable<PointTrail>& m) { m.Add("Clear", &PointTrail::Clear); }

  void OnStart() override;
  void OnAfterFrame() override;
  void LateUpdateWithPause() override;

  eng::LineRenderer* GetLine() const { return _line.Get(); }
  // Restarts the trail at the object's position.
  void Clear();
  const std::vector<eng::Vec2>& positions() const { return _positions; }
  // The most links the trail grows to; 0 for a non-positive precision.
  int maxPoints() const;

 private:
  std::vector<eng::Vec2> _positions;
  eng::Vec2 _lastAddPos;
};
