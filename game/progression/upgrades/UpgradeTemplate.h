#pragma once
// A permanent improvement of the fighter. Its only state is a step counter and an availability
// flag, integers in the local preference store under the asset's name in lower case (the step) and
// that name + "_available". Stored steps out of range are clamped on every read and write, never
// rewritten by a read.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "game/economy/Price.h"

class UpgradeTreeTemplate;

class UpgradeTemplate : public eng::Asset {
  ENG_TYPE(UpgradeTemplate, eng::Asset)

  UpgradeTreeTemplate* tree = nullptr;  // authoring only; the code never reads it
  // Refuses Upgrade and Downgrade.
  bool locked = false;
  bool alwaysAvailable = true;
  eng::Event<> Changed;
  eng::Event<> Reset;
  eng::Event<> Upgraded;
  eng::Event<> Downgraded;
  void Fields(eng::FieldVisitor& v) {
    v("locked", locked);
    v("alwaysAvailable", alwaysAvailable);
  }

  std::string GetSaveLocation() const;
  // The stored step, clamped to 0 .. GetTotalSteps() - 1 (0 when there are no steps).
  int CurrStep();
  // Clamps the same way and stores; no event.
  void SetCurrStep(int step);
  // alwaysAvailable, or the stored flag is 1.
  bool Available();
  void SetAvailable(bool value);

  virtual int GetRequiredSteps() { return 1; }
  virtual int GetTotalSteps() { return 0; }
  virtual bool IsUpgradeable() { return GetRequiredSteps() < GetTotalSteps(); }
  // CurrStep / (total - 1); 0 without steps, 1 with one step.
  float GetProgress();
  bool IsFullyUpgraded() { return GetProgress() >= 1; }

  // When not locked and upgradeable: the debug line "UpgradeTemplate.Upgrade();", then one step up
  // (clamped), Changed, Upgraded. Otherwise nothing.
  void Upgrade();
  // The same downwards, with "UpgradeTemplate.Downgrade();" and Downgraded.
  void Downgrade();
  // Step 0, then Changed and Reset (also when the step was 0 already).
  void ResetUpgrade();
  virtual void ValidatedUpgrade();
  virtual void ValidatedDowngrade();
  // The price of the next step; here an empty, free price.
  virtual Price* GetPrice() { return &_noPrice; }

  // Authoring operations (an editor's, never called while the game runs). Validate adds the
  // required steps, then LimitCurrStep rewrites a stored step beyond the last one.
  virtual void Validate();
  void AddRequiredSteps();
  void LimitCurrStep();
  void AddStep() { ValidatedAddStep(); }
  // Only while more steps than required remain.
  void RemoveStep();
  virtual void ValidatedAddStep() {}
  virtual void ValidatedRemoveStep() {}

 private:
  Price _noPrice;
};
