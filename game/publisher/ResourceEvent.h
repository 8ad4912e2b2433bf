#pragma once
// Reports coin gains and spends to the analytics service as resource events. Called by every
// persistent write of a counted object; only "coins" with a non-zero change is reported: a gain as
// a source ("VindleCoin", |amount|, "reward", "NoVideo" or "Video"), a loss as a sink ("VindleCoin",
// |amount|, "spend", "spendCoin"). Never fails toward the caller.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/publisher/EventExtra.h"

class ResourceEvent : public eng::Component {
  ENG_TYPE(ResourceEvent, eng::Component)

  // The stored instance, else a new persistent object with the component.
  static ResourceEvent* Instance();

  void RewardAmountEvent(const std::string& saveId, int _total, int _amount);
  // Marks the coming gains as earned by a video (nothing in the game sets it yet).
  void SetVideoFlg(bool flag) { videoFLg = flag; }

  EventExtra m_eventExtra;
  bool videoFLg = false;

  void OnDestroy() override;

 private:
  static inline eng::Ref<ResourceEvent> s_instance;
};
