#pragma once
// Base of components that follow the XP. Subscribed from its start until it is destroyed; each event
// reaches the hooks only while the object is active in the hierarchy. XPUpdate also runs once every
// time the component is enabled (before its start on the first enable).
#include "engine/core/Component.h"

class XPSystem;

class XPSystemConnection : public eng::Component {
  ENG_TYPE(XPSystemConnection, eng::Component)

  XPSystem* xpSystem = nullptr;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

  // On every XPSystem::Update and on enable. Here: nothing.
  virtual void XPUpdate() {}
  // On every XPSystem::ChangeLevel. Here: nothing.
  virtual void ChangeLevel() {}

 private:
  void HandleUpdate();
  void HandleChangeLevel();
};
