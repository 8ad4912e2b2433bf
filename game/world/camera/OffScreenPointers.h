#pragma once
// Arrows at the edge of the main camera's view pointing from this fighter towards the other living
// fighters outside the view, shown only while none of them is inside it (strictly; a fighter on the
// edge counts as outside). Pointers sit on the view rectangle shrunk by `_edgeOffset` in width and
// height. Instances are made as needed, reused, and destroyed with this component.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/camera/OffScreenPointerGfx.h"

namespace eng {
class Camera;
}
class Creature;

class OffScreenPointers : public eng::Component {
  ENG_TYPE(OffScreenPointers, eng::Component)

  eng::GameObject* prefab = nullptr;  // template carrying an OffScreenPointerGfx
  float _edgeOffset = 5;

  void Fields(eng::FieldVisitor& v) {
    v("prefab", prefab);
    v("_edgeOffset", _edgeOffset);
  }

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // The pointers made so far, shown or not.
  const std::vector<eng::Ref<OffScreenPointerGfx>>& GetPointers() const { return _pointers; }

 private:
  std::vector<eng::Ref<OffScreenPointerGfx>> _pointers;
  eng::Ref<eng::Camera> _targetCamera;
  std::vector<Creature*> _notVisibleCreatures;
};
