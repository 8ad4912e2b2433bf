/*
 * Switches a piece between riding on a fighter and lying loose. Remember has to run first, because
 * Restore puts back what it stored. The attached flag makes Loosen and Restore take turns, so
 * repeating either changes nothing. Without a body, only the parent, the local place and the layer
 * are handled.
 */
#include "game/fighters/body/DetachablePart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
// The body may sit on a different object than the piece, so reading and writing the layer both go
// through here and reach the same object when given the same pair.
eng::GameObject& LayerOwner(eng::Transform& piece, eng::Rigidbody2D* body) {
  return body ? body->gameObject() : piece.gameObject();
}
}  // namespace

void DetachablePart::Hold(eng::Rigidbody2D* body) {
  if (!body) return;
  body->SetBodyType(eng::RigidbodyType2D::Static);
  body->SetSimulated(false);
}

void DetachablePart::Remember(eng::Transform& piece, eng::Rigidbody2D* body) {
  eng::Transform* parent = piece.parent();
  _originalParent.Reset(parent ? &parent->gameObject() : nullptr);
  _originalPosition = piece.localPosition();
  _originalRotation = piece.localRotation();
  _originalLayer = LayerOwner(piece, body).layer();
  Hold(body);
}

void DetachablePart::Loosen(eng::Transform& piece, eng::Rigidbody2D* body, const std::string& owner) {
  if (!_isAttached) return;
  _isAttached = false;
  if (body) body->SetBodyType(eng::RigidbodyType2D::Dynamic);
  const int loose = eng::LayerMask::NameToLayer(LOOSE_LAYER);
  // A negative index means the layer name is unknown; the piece still comes loose and only its
  // layer stays.
  if (loose >= 0)
    LayerOwner(piece, body).SetLayer(loose);
  else
    eng::Debug::LogWarning(owner + ": no physics layer named \"" + LOOSE_LAYER +
                           "\"; the loose piece keeps its layer. Name one in the project's layers.");
  piece.SetParent(nullptr, true);
  if (body) {
    body->SetSimulated(false);
    body->SetSimulated(true);
  }
}

void DetachablePart::Restore(eng::Transform& piece, eng::Rigidbody2D* body) {
  if (_isAttached) return;
  _isAttached = true;
  Hold(body);
  // The parent is set before the position and rotation because those are local to it. If it no
  // longer exists, the piece goes to the scene root.
  eng::GameObject* parent = _originalParent.Get();
  piece.SetParent(parent ? &parent->transform() : nullptr, false);
  LayerOwner(piece, body).SetLayer(_originalLayer);
  piece.SetLocalPosition(_originalPosition);
  piece.SetLocalRotation(_originalRotation);
}
