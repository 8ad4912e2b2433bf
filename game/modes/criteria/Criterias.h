#pragma once
// The criteria list of a challenge level. Failed on every failure report of a criterion; Fulfilled
// when a criterion's report completes the set (every criterion fulfilled). The report of a standing
// criterion never completes the set (see Criteria): only the report of an event, such as the last
// target's death, decides a win, whatever the start order.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Component.h"

class Criteria;

class Criterias : public eng::Component {
  ENG_TYPE(Criterias, eng::Component)

  eng::Event<> Failed;
  eng::Event<> Fulfilled;
  std::vector<eng::Ref<Criteria>> list;
  void Fields(eng::FieldVisitor& v) { v("list", list); }

  void OnStart() override;
  void OnDestroy() override;
  // True when every criterion is fulfilled (also for an empty list).
  bool IsAllFulfilled() const;
  const std::vector<eng::Ref<Criteria>>& GetList() const { return list; }

 private:
  void OnFailed(Criteria*) { Failed(); }
  void OnFulfilled(Criteria* criteria);
  std::vector<eng::Ref<Criteria>> _followed;
};
