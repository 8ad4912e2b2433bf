#pragma once
// Reports changes of the player's coins to the analytics service as resource events: a gain as a
// source, a spend as a sink. Every persistent counted-object write calls RewardAmountEvent; only the
// coins are reported.
#include <string>

#include "engine/core/Component.h"

struct EventExtra {
  std::string currency;
  int total = 0;
  int amount = 0;
};

class ResourceEvent : public eng::Component {
  ENG_TYPE(ResourceEvent, eng::Component)

  EventExtra m_eventExtra;
  bool videoFLg = false;

  // The single reporter, created on first use on a new object kept across scene loads.
  static ResourceEvent* Instance();

  void SetVideoFlg(bool flag) { videoFLg = flag; }
  // Nothing when amount is 0 or saveId is not "coins". Otherwise fills m_eventExtra with
  // ("coins", total, |amount|) and sends one source (amount > 0) or sink (amount < 0) event of
  // |amount|. Never fails.
  void RewardAmountEvent(const std::string& saveId, int total, int amount);

  void OnDestroy() override;
};
