#pragma once
// The state of a piece that rides along with a fighter until it comes loose: while attached its body
// is static and not simulated, so it follows the fighter's tree; loosened it is dynamic, at the scene
// root, on the layer "FloatingInWater", simulated afresh; restored it sits again under its parent at
// the local place and layer it had when remembered. Used by the armour parts and the eaten pieces.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace eng

class DetachablePart {
 public:
  static constexpr const char* LOOSE_LAYER = "FloatingInWater";

  // Remembers the parent, local position and rotation of `piece`, and the layer of the body's object
  // (of the piece's when there is no body); then holds the body still.
  void Remember(eng::Transform& piece, eng::Rigidbody2D* body);
  // Only while attached: dynamic, on the loose layer, at the scene root (world place kept), its
  // simulation switched off and on. `owner` names the caller in the warning about a missing layer.
  void Loosen(eng::Transform& piece, eng::Rigidbody2D* body, const std::string& owner);
  // Only while loose: back to the remembered parent, layer and local place, held still.
  void Restore(eng::Transform& piece, eng::Rigidbody2D* body);
  bool attached() const { return _isAttached; }

  static void Hold(eng::Rigidbody2D* body);

 private:
  eng::Vec3 _originalPosition;
  float _originalRotation = 0;
  eng::Ref<eng::GameObject> _originalParent;
  int _originalLayer = 0;
  bool _isAttached = true;
};
