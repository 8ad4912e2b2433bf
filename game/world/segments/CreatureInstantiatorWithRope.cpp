/*
 * Builds the pair in one pass: place both creatures, measure and joint them, hand the joint and
 * ends to the rope, then reparent and sort. Any absent reference stops it before anything is
 * instantiated, so no half pair appears and the accessors return null.
 */
#include "game/world/segments/CreatureInstantiatorWithRope.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingGroup.h"
#include "game/fighters/body/Creature.h"
#include "game/world/hazards/Rope.h"

void CreatureInstantiatorWithRope::Fields(eng::FieldVisitor& v) {
  v("_pos1", _pos1);
  v("_pos2", _pos2);
  v("_prefabCreature1", _prefabCreature1);
  v("_prefabCreature2", _prefabCreature2);
  v("_prefabRope", _prefabRope);
}

void CreatureInstantiatorWithRope::OnCreate() {
  if (!_prefabCreature1 || !_prefabCreature2 || !_prefabRope || !_pos1 || !_pos2) {
    eng::Debug::LogError(gameObject().name + ": a rope pair needs both marks, both creatures and the rope");
    return;
  }
  eng::GameObject* one = eng::Instantiate(_prefabCreature1->gameObject(), _pos1->transform().position(), 0);
  eng::GameObject* two = eng::Instantiate(_prefabCreature2->gameObject(), _pos2->transform().position(), 0);
  eng::GameObject* ropeObject = eng::Instantiate(_prefabRope->gameObject());
  _first.Reset(one->GetComponent<Creature>());
  _second.Reset(two->GetComponent<Creature>());
  _rope.Reset(ropeObject->GetComponent<Rope>());

  auto* joint = one->AddComponent<eng::DistanceJoint2D>();
  joint->connectedBody.Reset(two->GetComponent<eng::Rigidbody2D>());
  // Automatic distance is switched off so the length measured below stays in force. Creatures
  // placed at (-1, 0) and (2, 0) get a distance of 3.
  joint->autoConfigureDistance = false;
  joint->distance = (one->transform().position2() - two->transform().position2()).length();
  // Limits just the maximum, so the two can come closer and let the rope go slack instead of being
  // held apart like on a rod.
  joint->maxDistanceOnly = true;
  joint->enableCollision = true;

  if (Rope* rope = _rope.Get()) {
    rope->joint.Reset(joint);
    rope->start.Reset(one);
    rope->end.Reset(two);
  }
  eng::Transform* parent = transform().parent();
  one->transform().SetParent(parent, true);
  two->transform().SetParent(parent, true);
  ropeObject->transform().SetParent(parent, true);

  // Sorting orders compare within one layer, so the layer is copied along with the order: a
  // creature at order 25 puts the rope at 15. Without a sorting group or a line the rope keeps its
  // template's sorting.
  const eng::SortingGroup* group = one->GetComponent<eng::SortingGroup>();
  eng::LineRenderer* line = _rope && _rope->_line ? _rope->_line.Get() : nullptr;
  if (group && line) {
    line->sortingLayerName = group->sortingLayerName;
    line->sortingOrder = group->sortingOrder - ROPE_ORDER_BELOW;
  }
}
