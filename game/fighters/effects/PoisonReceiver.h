#pragma once
// The poison of one fighter: while it runs, every poison display on this object and below (active
// ones, as found at start) shows it. Each display gets exactly one RemovePoison after each
// ApplyPoison, however often the poison is refreshed.
#include "game/fighters/effects/CreatureEffect.h"
#include "game/fighters/effects/IPoison.h"
#include "game/fighters/body/InterfaceList.h"

class PoisonReceiver : public CreatureEffect {
  ENG_TYPE(PoisonReceiver, CreatureEffect)

  void OnStart() override;

  size_t DisplayCount() const { return _items.size(); }

 protected:
  void EffectApplied() override;
  void EffectDone() override;

 private:
  InterfaceList<IPoison> _items;
  // The displays that got ApplyPoison and wait for their RemovePoison.
  InterfaceList<IPoison> _applied;
};
