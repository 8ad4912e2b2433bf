#pragma once
// Per-finger records and the three finger events. Subclasses turn one input source into them once
// per frame (Update); listeners run inside that call. A finger always shows a down before its moves
// and its up, and the same record goes with every event of that finger.
#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "game/fighters/controls/FingerData.h"

using MultitouchEvent = eng::Event<FingerData&>;

class MultitouchResolver {
 public:
  virtual ~MultitouchResolver() = default;

  MultitouchEvent onFingerDown;
  MultitouchEvent onFingerUp;
  MultitouchEvent onFingerMove;

  // Reads this frame's input and raises the events. Empty in the base.
  virtual void Update() {}

  // The record of finger id; a new one when there is none and create is set, else nullptr.
  FingerData* GetFingerData(int id, bool create);
  void RemoveFingerData(int id);
  const std::map<int, std::shared_ptr<FingerData>>& fingers() const { return _fingers; }

  // Raise the event with data when it has subscribers. The record stays alive for the whole raise,
  // even when a listener removes it.
  void DispatchFingerDown(FingerData& data) { Dispatch(onFingerDown, data); }
  void DispatchFingerUp(FingerData& data) { Dispatch(onFingerUp, data); }
  void DispatchFingerMove(FingerData& data) { Dispatch(onFingerMove, data); }

 private:
  void Dispatch(MultitouchEvent& event, FingerData& data);
  std::map<int, std::shared_ptr<FingerData>> _fingers;
};
