/*
 * Tracks a list of creatures and reports fulfilment once the last has died. OnStart copies the
 * valid targets to _working and subscribes to each; every death removes one entry.
 */
#include "game/modes/criteria/CriteriaKill.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/fighters/body/Creature.h"
#include "game/framework/utils/StringUtils.h"

void CriteriaKill::OnStart() {
  _working.clear();
  for (const eng::Ref<Creature>& target : targets)
    if (Creature* creature = target.Get()) {
      _working.push_back(target);
      creature->OnDead.Add(this, &CriteriaKill::OnTargetDead);
    }
  // With no valid target there is no death to wait for, so the criterion is fulfilled at once.
  if (_working.empty()) WasFulfilled();
}

void CriteriaKill::OnDestroy() {
  for (const eng::Ref<Creature>& target : _working)
    if (Creature* creature = target.Get()) creature->OnDead.Remove(this, &CriteriaKill::OnTargetDead);
  _working.clear();
}

void CriteriaKill::OnTargetDead(Creature* creature, eng::Vec2) {
  const auto it = std::find_if(_working.begin(), _working.end(),
                               [creature](const eng::Ref<Creature>& r) { return r.Get() == creature; });
  // A creature that is not being tracked must not trigger another report.
  if (it == _working.end()) return;
  creature->OnDead.Remove(this, &CriteriaKill::OnTargetDead);
  _working.erase(it);
  if (_working.empty()) WasFulfilled();
}

std::string CriteriaKill::GetDescription() const {
  // Reads targets, not the shrinking _working, so deaths do not change which entry is named.
  const Creature* first = targets.empty() ? nullptr : targets.front().Get();
  return Tarnwick::Utils::StringUtils::ReplaceAll(TranslatedDescription(), "[GO_NAME]", first ? first->gameObject().name : "");
}
