#pragma once
// One objective row: its text, icon, fill bar and counter, kept up to date by the objective's
// Progress; "MissionComplete" plays when it completes (at once for one completed before), and
// "MissionReveal" when a new mission's rows appear. Re-translated on a language change.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ICustomLocalization.h"

class MissionObjective;

class MissionObjectiveUI : public eng::Component, public ICustomLocalization {
  ENG_TYPE(MissionObjectiveUI, eng::Component)

  static constexpr const char* COMPLETE_CLIP = "MissionComplete";
  static constexpr const char* REVEAL_CLIP = "MissionReveal";

  eng::Ref<eng::Text> _missionText;
  eng::Ref<eng::Text> _counterAmount;
  eng::Ref<eng::Image> _icon;
  eng::Ref<eng::Image> _iconFillBar;
  eng::Ref<eng::Animation> _animation;
  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnDestroy() override;
  void SetObjective(MissionObjective* objective);
  void UpdateMissionText();
  void MissionComplete();
  void PlayMissionReveal();
  void Translate() override { UpdateMissionText(); }
  MissionObjective* Objective() const { return _objective; }

 private:
  void OnCompleted(MissionObjective*) { MissionComplete(); }
  void Unsubscribe();
  void Play(const char* clip);
  MissionObjective* _objective = nullptr;
};
