#pragma once
// Opens the boss introduction each time the island rules reach a world's boss level: pauses the
// layers of `pauseControls` (the introduction resumes them when it ends) and creates the
// introduction from its template under this object. One introduction at a time.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PauseControls;
class RulesIsland;

class BossIntroOpener : public eng::Component {
  ENG_TYPE(BossIntroOpener, eng::Component)

  // The scene's island rules; none finds the scene's rules object when starting.
  eng::Ref<RulesIsland> _rules;
  eng::Ref<eng::GameObject> _bossIntro;
  eng::Ref<PauseControls> pauseControls;

  void Fields(eng::FieldVisitor& v);
  void OnStart() override;
  void OnDestroy() override;

  // The introduction on screen; null when none is.
  eng::GameObject* Shown() const { return _shown.Get(); }

 private:
  void OnBossReached();
  eng::Ref<RulesIsland> _subscribed;
  eng::Ref<eng::GameObject> _shown;
};
