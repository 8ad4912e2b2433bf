/*
 * Shows one objective and follows it through its Progress and Completed events. SetObjective moves
 * the handlers from the old objective to the new one and fills in the widgets; later Progress
 * events refresh them through UpdateMissionText. Each widget is optional and is skipped when not
 * set. The component is registered with the language manager from creation to destruction.
 */
#include "game/progression/missions/MissionObjectiveUI.h"

#include "game/framework/managers/LanguageManager.h"
#include "game/progression/missions/MissionObjective.h"
#include "game/ui/UIVectorImage.h"

void MissionObjectiveUI::Fields(eng::FieldVisitor& v) {
  v("_missionText", _missionText);
  v("_counterAmount", _counterAmount);
  v("_icon", _icon);
  v("_iconFillBar", _iconFillBar);
  v("_animation", _animation);
}

void MissionObjectiveUI::OnCreate() {
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
}

void MissionObjectiveUI::OnDestroy() {
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
  // The objective is an asset that can outlive this component, so its events must not keep
  // handlers pointing here.
  Unsubscribe();
}

void MissionObjectiveUI::Unsubscribe() {
  if (!_objective) return;
  _objective->Completed.Remove(this, &MissionObjectiveUI::OnCompleted);
  _objective->Progress.Remove(this, &MissionObjectiveUI::UpdateMissionText);
}

void MissionObjectiveUI::SetObjective(MissionObjective* objective) {
  // Must run while _objective still names the old objective; otherwise its events would go on
  // updating this display. Setting the same objective again therefore leaves one handler per
  // event.
  Unsubscribe();
  _objective = objective;
  // With no objective the widgets keep what they last showed.
  if (!objective) return;
  objective->Completed.Add(this, &MissionObjectiveUI::OnCompleted);
  objective->Progress.Add(this, &MissionObjectiveUI::UpdateMissionText);
  UpdateMissionText();
  if (_icon && !objective->GetObjectiveIcon().empty()) ShowPicture(*_icon, objective->GetObjectiveIcon());
  // An objective completed earlier does not raise Completed again until its progress is cleared,
  // so the completed look is started here.
  if (objective->WasCompleted()) MissionComplete();
}

void MissionObjectiveUI::UpdateMissionText() {
  if (!_objective) return;
  if (_iconFillBar) _iconFillBar->SetFillAmount(_objective->GetObjectiveProgress());
  if (_missionText) _missionText->SetText(_objective->GetObjectiveText());
  if (_counterAmount) _counterAmount->SetText(_objective->GetProgressText());
}

void MissionObjectiveUI::Play(const char* clip) {
  if (!_animation) return;
  // Ends a clip that is still running, so that reveal and complete do not overlap.
  _animation->Stop();
  _animation->Play(clip);
}

void MissionObjectiveUI::MissionComplete() {
  Play(COMPLETE_CLIP);
}

void MissionObjectiveUI::PlayMissionReveal() {
  Play(REVEAL_CLIP);
}
