/*
 * Watches contact from both sides through ForceReceived: once on the player's own PushForce and
 * once on those on or below the listed objects. OnStart finds the components, keeps references to
 * them and subscribes. The two handlers filter by who pushed and pass a match to Touched, and
 * OnDestroy takes the same subscriptions back through the kept references.
 */
#include "game/modes/criteria/DontTouchCriteria.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"

void DontTouchCriteria::Fields(eng::FieldVisitor& v) {
  v("playerController", playerController);
  v("dontTouchList", dontTouchList);
}

void DontTouchCriteria::OnStart() {
  // The criterion counts as met from the start, so later code only has to report a failure.
  WasFulfilled();
  PlayerController* players = playerController ? playerController.Get() : PlayerController::script();
  if (Player* player = players ? players->GetPlayer() : nullptr) {
    _playerObject.Reset(&player->gameObject());
    if (PushForce* push = player->gameObject().GetComponent<PushForce>()) {
      _playerPush.Reset(push);
      push->ForceReceived.Add(this, &DontTouchCriteria::OnPlayerPushed);
    }
  }
  for (const eng::Ref<eng::GameObject>& listed : dontTouchList)
    if (const eng::GameObject* object = listed.Get())
      for (PushForce* push : object->GetComponentsInChildren<PushForce>(true)) {
        _listedPushes.emplace_back(push);
        push->ForceReceived.Add(this, &DontTouchCriteria::OnListedPushed);
      }
}

void DontTouchCriteria::OnDestroy() {
  if (PushForce* push = _playerPush.Get()) push->ForceReceived.Remove(this, &DontTouchCriteria::OnPlayerPushed);
  for (const eng::Ref<PushForce>& ref : _listedPushes)
    if (PushForce* push = ref.Get()) push->ForceReceived.Remove(this, &DontTouchCriteria::OnListedPushed);
  _listedPushes.clear();
}

bool DontTouchCriteria::IsListed(const eng::GameObject* object) const {
  for (const eng::Ref<eng::GameObject>& listed : dontTouchList) {
    const eng::GameObject* root = listed.Get();
    if (!root) continue;
    // Climbs from the pusher through its parents, so a collider object two levels below a listed
    // root still matches. A null pusher gives a null start, and nothing matches.
    for (const eng::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == root) return true;
  }
  return false;
}

void DontTouchCriteria::OnPlayerPushed(float, eng::Vec2, float, float, eng::GameObject* pusher) {
  if (IsListed(pusher)) Touched();
}

void DontTouchCriteria::OnListedPushed(float, eng::Vec2, float, float, eng::GameObject* pusher) {
  // The null test matters: without a player _playerObject is empty, and a push that names no
  // pusher would otherwise compare equal to it.
  if (pusher && pusher == _playerObject.Get()) Touched();
}

void DontTouchCriteria::Touched() {
  _touched = true;
  DispatchFailed();
}
