#pragma once
// One criterion of the criteria challenge. A criterion reports Fulfilled or Failed (with itself as
// argument) and keeps its verdict in `fulfilled`. `descrition` is the term of the line shown in the
// conditions overlay; GetDescription gives its translation (the term itself without one) with the
// kind's tokens filled in.
//
// Standing criteria (IsStanding) hold from their start until they fail, such as a limit on pushes:
// their verdict counts for the whole set, but their own report never completes it, so the outcome
// does not depend on whether the list or the criterion started first.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Criteria : public eng::Component {
  ENG_TYPE(Criteria, eng::Component)

  eng::Event<Criteria*> Failed;
  eng::Event<Criteria*> Fulfilled;
  bool fulfilled = false;
  std::string descrition = "Insert descrition";

  void Fields(eng::FieldVisitor& v) { v("descrition", descrition); }

  virtual std::string GetDescription() const;
  virtual bool IsStanding() const { return false; }
  void WasFulfilled();
  bool IsFulfilled() const { return fulfilled; }
  void DispatchFailed();

 protected:
  // The translation of `descrition`, or the term itself when it has none.
  std::string TranslatedDescription() const;
};
