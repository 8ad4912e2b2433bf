/*
 * Answers which skins are collected, new or active by walking the authored list in order on each
 * call. Nothing is cached: the flags come from each Skin and the active id from the preference
 * store, so an answer reflects the latest write. Where several skins qualify as new, list order
 * decides.
 */
#include "game/progression/skins/SkinCollection.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

void SkinCollection::ValidateContent(eng::ContentIssues& issues) {
  if (_skins.empty()) issues.Report("_skins", "expected at least one skin");
  for (size_t i = 0; i < _skins.size(); ++i) {
    const std::string field = "_skins/" + std::to_string(i);
    Skin* s = _skins[i];
    if (!s) {
      issues.Report(field, "expected a skin; the entry is not set");
      continue;
    }
    if (s->GetId().empty()) issues.Report(field, "expected a skin with an id; " + s->name + " has none");
    // Looks only at earlier entries, so a clashing pair is reported once, at the later one; the
    // third of three equal ids gets two reports, against entries 0 and 1.
    for (size_t j = 0; j < i; ++j)
      if (_skins[j] && _skins[j]->GetId() == s->GetId())
        issues.Report(
            field, "expected unique skin ids; \"" + s->GetId() + "\" is already entry " + std::to_string(j));
  }
}

int SkinCollection::GetCollectedAmount() {
  int n = 0;
  for (Skin* s : _skins)
    if (s && s->IsCollected()) ++n;
  return n;
}

Skin* SkinCollection::GetSkinById(const std::string& id) const {
  for (Skin* s : _skins)
    if (s && s->GetId() == id) return s;
  return nullptr;
}

Skin* SkinCollection::ActiveSkin() const {
  if (Skin* s = GetSkinById(eng::Prefs::GetString(ACTIVE_SKIN_KEY, ""))) return s;
  return _skins.empty() ? nullptr : _skins.front();
}

void SkinCollection::SetActiveSkin(Skin* skin) {
  if (!skin) {
    eng::Debug::LogError("SkinCollection.SetActiveSkin: no skin given; the active skin stays");
    return;
  }
  // Stored before Change is raised, because listeners read the new skin back through ActiveSkin().
  eng::Prefs::SetString(ACTIVE_SKIN_KEY, skin->GetId());
  Change.Invoke();
}

Skin* SkinCollection::GetNewPart() const {
  for (Skin* s : _skins)
    if (s && s->IsNew()) return s;
  return nullptr;
}

Skin* SkinCollection::GetNewPartNotShown() const {
  for (Skin* s : _skins)
    if (s && s->IsNew() && !s->WasShown()) return s;
  return nullptr;
}
