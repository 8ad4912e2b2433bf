#pragma once
// The game's event hub: values that parts of the game which do not know each other share for
// analytics and screen decisions, and the death-cause analytics. Lives on a persistent object.
//
// diedFlg is the cause of the last creature death, player and enemies alike (1 left the arena,
// 2 touched a danger layer; never reset). Because an enemy may die between the player's death and
// its report, the player's own cause is taken at the player's death by RecordPlayerDeath, and
// DeadEvent reports that one.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BrumloEvent : public eng::Component {
  ENG_TYPE(BrumloEvent, eng::Component)

  static constexpr const char* HOW_TO_PLAY_FIRST_KEY = "howToPlayFristFlg";
  static constexpr float TIME_REWARD_WINDOW_SECONDS = 10.0f;

  // The stored hub, else a new object with the hub, kept across scene loads.
  static BrumloEvent* Instance();

  int diedFlg = 0;
  // The reward ladder's index + 1.
  int level = 0;
  // The object name of the last opened overlay.
  std::string CurrentOverlayName;
  // 1 from creation until TIME_REWARD_WINDOW_SECONDS of game time after Init, then 0.
  int timeRewardFlg = 1;
  std::array<std::string, 3> productUpGradeName = {"ProductUpgradeCriticalHit", "ProductUpgradeToughSkin",
                                                   "ProductUpgradePowerPunch"};

  // Once, at start-up: starts the time-reward window.
  void Init();
  // Called where the player's death is raised (its death handler), right after the creature code
  // wrote diedFlg: keeps diedFlg as the player's cause until the next DeadEvent.
  void RecordPlayerDeath();
  // The death-cause events of the player's death at level `small` of world `world`: for cause 1
  // "fail_wall", for 2 "fail_warter", to CloudAnalytics (16) as ("stage" + world, small, cause)
  // and to the publisher SDK (32) as ("User_Processes", "level_" + world + "_" + small, cause).
  // Any other cause writes "diedFlg=" + the cause through the log tool. The cause is the one
  // recorded at the player's death when there is one (then consumed), else diedFlg.
  void DeadEvent(int world, int small);

  // The tutorial's first-run flag ("howToPlayFristFlg" == 1, default 1). Only false is stored:
  // setting true changes nothing.
  static bool howToPlayFirstFlg();
  static void SethowToPlayFirstFlg(bool value);

  void OnDestroy() override;

 private:
  eng::Routine TimeRewardWindow();
  std::optional<int> _playerDiedFlg;
  eng::RoutineHandle _window{};
  static inline eng::Ref<BrumloEvent> s_instance;
};
