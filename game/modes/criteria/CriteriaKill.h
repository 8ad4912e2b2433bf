#pragma once
// Fulfilled when every listed creature has died; never fails. "[GO_NAME]" in the description is the
// name of the first target's object.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/modes/criteria/Criteria.h"

class Creature;

class CriteriaKill : public Criteria {
  ENG_TYPE(CriteriaKill, Criteria)

  std::vector<eng::Ref<Creature>> targets;
  void Fields(eng::FieldVisitor& v) { v("targets", targets); }

  void OnStart() override;
  void OnDestroy() override;
  std::string GetDescription() const override;
  // The targets still alive.
  size_t Remaining() const { return _working.size(); }

 private:
  void OnTargetDead(Creature* creature, eng::Vec2 position);
  std::vector<eng::Ref<Creature>> _working;
};
