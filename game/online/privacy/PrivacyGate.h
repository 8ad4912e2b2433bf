#pragma once
// The privacy step in the first scene. It accepts on the player's behalf: without stored consent,
// one frame after it starts it loads its afterPrivacyScene (alone) and stores consent; with consent
// stored it does nothing. ShowPrivacy runs the same step whatever is stored.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/online/privacy/PrivacySettings.h"

class PrivacyGate : public eng::Component {
  ENG_TYPE_NS(PrivacyGate, eng::Component, "Tarnwick.Privacy")

  PrivacySettings* _settings = nullptr;
  void Fields(eng::FieldVisitor& v) { v("_settings", _settings); }
  static void Methods(eng::MethodTable<PrivacyGate>& m) { m.Add("ShowPrivacy", &PrivacyGate::ShowPrivacy); }

  void OnStart() override { Resolve(); }
  void Resolve();
  void ShowPrivacy();

 private:
  eng::Routine GateRoutine();
};
