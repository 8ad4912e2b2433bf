/*
 * Answers questions about a list of skins by walking it in order, so the first match wins and null
 * entries are passed over. The active skin is kept in the preferences as an id and looked up on
 * each call.
 */
#include "game/progression/SkinCollection.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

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
  // A stored id that matches no skin falls back to the first entry.
  if (Skin* s = GetSkinById(eng::Prefs::GetString(ACTIVE_SKIN_KEY, ""))) return s;
  return _skins.empty() ? nullptr : _skins.front();
}

void SkinCollection::SetActiveSkin(Skin* skin) {
  if (!skin) {
    eng::Debug::LogError("SkinCollection.SetActiveSkin: no skin given; the active skin stays");
    return;
  }
  // Stored before Change is raised, so listeners that ask for the active skin get the new one.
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
