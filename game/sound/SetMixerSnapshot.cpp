/*
 * Asks the sound manager for a mixer snapshot when the component starts, and does nothing if there
 * is no manager. Validation checks the id against the mixer set on the manager's template.
 */
#include "game/sound/SetMixerSnapshot.h"

#include "engine/assets/ContentDatabase.h"
#include "game/sound/SoundManager.h"

void SetMixerSnapshot::OnStart() {
  if (SoundManager* manager = SoundManager::script()) manager->SetSnapshot(snapshotId, FADE_TIME);
}

void SetMixerSnapshot::ValidateContent(eng::ContentIssues& issues) {
  eng::GameObject* templ = issues.database().FindTemplate(SoundManager::StaticType().name);
  SoundManager* manager = templ ? templ->GetComponent<SoundManager>() : nullptr;
  // A missing template, component or mixer is reported as an issue, so an id that cannot be
  // checked does not pass silently.
  if (!manager || !manager->audioMixer) {
    issues.Report("snapshotId", "the snapshot \"" + snapshotId +
                                    "\" cannot be checked: templates/SoundManager.json sets no mixer");
    return;
  }
  if (!manager->audioMixer->HasSnapshot(snapshotId))
    issues.Report("snapshotId",
                  "the mixer " + manager->audioMixer->path + " has no snapshot \"" + snapshotId + "\"");
}
