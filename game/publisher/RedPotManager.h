#pragma once
// The red badge of the more-games button: shown while the stored "GMS_FLAG" is below the online
// value "getmoregames"; a click stores the current online value, so the badge stays hidden until
// the publisher raises it. Computed once per run on first use; a click hides it for the rest of
// the run. An online value that is not a number reads as 1 (logged).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class RedPotManager : public eng::Component {
  ENG_TYPE(RedPotManager, eng::Component)

  static constexpr const char* FLAG_KEY = "GMS_FLAG";

  static inline bool showFlg = false;
  static inline bool initFlg = false;

  // The stored manager, else a new persistent object "RedPotManager" with it.
  static RedPotManager* Instance();
  // Forgets the run's badge state (a new run; tests).
  static void ResetRun() {
    showFlg = false;
    initFlg = false;
  }

  bool BoolRedPodShow();
  void InitRedpot();
  // Opens the (empty) more-games address, records the click and shows `red` as the badge state.
  void OnClick(eng::GameObject* red);
  void RedClick();

  void OnDestroy() override;

 private:
  static int OnlineFlag();
  static inline eng::Ref<RedPotManager> s_instance;
};
