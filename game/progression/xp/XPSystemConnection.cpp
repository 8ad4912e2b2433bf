/*
 * Forwards the XP system's two events to virtual hooks. The subscription lasts from start to
 * destruction rather than from enable to disable, so the handlers test the active state
 * themselves, and the XPUpdate on enable makes up for updates missed while inactive.
 */
#include "game/progression/xp/XPSystemConnection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progression/xp/XPSystem.h"

void XPSystemConnection::OnStart() {
  if (!xpSystem) {
    eng::Debug::LogWarning(gameObject().name + ": XPSystemConnection without an xpSystem follows nothing");
    return;
  }
  xpSystem->Update.Add(this, &XPSystemConnection::HandleUpdate);
  xpSystem->ChangeLevel.Add(this, &XPSystemConnection::HandleChangeLevel);
}

void XPSystemConnection::OnEnable() {
  // Runs even when xpSystem is null, so an override must check it.
  XPUpdate();
}

void XPSystemConnection::OnDestroy() {
  if (!xpSystem) return;
  xpSystem->Update.Remove(this);
  xpSystem->ChangeLevel.Remove(this);
}

void XPSystemConnection::HandleUpdate() {
  if (gameObject().activeInHierarchy()) XPUpdate();
}

void XPSystemConnection::HandleChangeLevel() {
  if (gameObject().activeInHierarchy()) ChangeLevel();
}

void XPSystemConnection::Fields(eng::FieldVisitor& v) {
  v("xpSystem", xpSystem);
}
