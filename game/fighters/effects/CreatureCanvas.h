#pragma once
// A canvas that floats above its fighter without turning with it. At start it leaves an anchor
// object "CanvasPos" in its place (under its old parent, same world position), moves itself to the
// scene root, and from then on follows the anchor's position every frame (pause-aware). It is
// destroyed when its creature is.
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class GameObject;
}
class Creature;

class CreatureCanvas : public Pauseable {
  ENG_TYPE(CreatureCanvas, Pauseable)

  static constexpr const char* ANCHOR_NAME = "CanvasPos";

  void OnStart() override;
  void OnDestroy() override;
  void UpdateWithPause() override;

  eng::GameObject* Anchor() const { return _anchor.Get(); }

 private:
  void OnCreatureDestroyed(Creature* creature);

  eng::Ref<Creature> _creature;
  eng::Ref<eng::GameObject> _anchor;
};
