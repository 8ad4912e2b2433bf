#pragma once
// One objective of a daily mission, tied to one statistic and completed by what happens to it
// during play. While active it counts on every change of the statistic, except the change a reset
// of the statistic raises (a game scene resets its level statistics when it starts; that is not
// play). Its progress lives in the local preferences: "missions_" + id + "_amount" and
// "missions_" + id + "_completed" (1 or 0).
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

class Stat;

class MissionObjective : public eng::Asset {
  ENG_TYPE(MissionObjective, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "missions_";
  static constexpr const char* MISSING_TRANSLATION = "TRANSLATE";

  std::string id;
  Stat* stat = nullptr;
  std::string objectiveText;  // localization term; "[VALUE]" takes the objective's number
  std::string objectiveIcon;  // sprite
  eng::Event<MissionObjective*> Completed;
  eng::Event<> Progress;
  void Fields(eng::FieldVisitor& v);

  int Amount();
  void SetAmount(int amount);
  bool WasCompleted();
  void SetWasCompleted(bool value);

  void Activate();
  void DeActivate();
  void ClearProgress();

  // The translated text with "[VALUE]" replaced by ObjectiveValueText(); "TRANSLATE" when empty.
  virtual std::string GetObjectiveText();
  virtual std::string GetObjectiveIcon() { return objectiveIcon; }
  virtual float GetObjectiveProgress();
  virtual void OnStatChange();
  virtual bool IsCompleted();
  // Sets the completed flag and raises Completed, once.
  virtual void ObjectiveCompleted();
  virtual std::string GetProgressText();

 protected:
  // The number the objective text shows in place of "[VALUE]".
  virtual std::string ObjectiveValueText() { return {}; }
  // The statistic's change that is play (not the change raised by a reset).
  bool IsPlayChange() const;

 private:
  void StatChanged() { OnStatChange(); }
  bool _active = false;
};
